// The program-wide timer table: every running program timer is a timer of the main window, and
// the table says which control's OnTimer it reaches. Ids are shared by all controls; each user
// passes a base of its own and gets the first free id at or above it.
//
// Threads: CControl::SetTimer is also called from request worker threads (the one-shot timer
// that brings a result to the UI thread), so the table is locked. OnTimer runs on the UI thread,
// called by DispatchControlTimer from the main window's WM_TIMER, outside the lock.
#pragma once

#include "platform/Types.h"

#include <cstddef>

class CControl;

// The main window's WM_TIMER handler passes wParam here: the control the id belongs to gets
// OnTimer (id); an id not in the table is ignored.
void DispatchControlTimer(UINT id);

// Starts a main-window timer for the control with the first id at or above baseId that the table
// does not hold; returns that id, or 0 (nothing recorded) when the system refused the timer.
UINT StartControlTimer(CControl* control, UINT baseId, UINT elapse);
// Removes the id from the table and kills the main window's timer; an unknown id is ignored.
void StopControlTimer(UINT id);
// Stops every timer that still belongs to the control (a control that goes away).
void StopControlTimersOf(CControl* control);
// How many timers the table holds.
std::size_t GetControlTimerCount();
