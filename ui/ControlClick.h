// Clicks delivered after the pen message: a widget released under the pen posts
// WM_CONTROL_CLICK (wParam = the widget) to the main window, whose handler calls
// DispatchControlClick, which calls the widget's OnClick. The click thus runs outside the pen
// routing, so a click handler may change or remove the controls that routed the pen.
//
// A widget that is deleted while its click is still queued is forgotten, and the queued click
// then does nothing. UI thread only.
#pragma once

#include "platform/Messages.h"
#include "platform/Types.h"

#define WM_CONTROL_CLICK (WM_USER + 3)

class CWidget;

// Posts WM_CONTROL_CLICK for the widget to the main window.
bool PostControlClick(CWidget* widget);
// The main window's WM_CONTROL_CLICK handler: OnClick of the widget in wParam, when that widget
// still waits for a click it posted.
void DispatchControlClick(WPARAM wParam);
// The widget goes away: its queued clicks are dropped.
void ForgetControlClicks(CWidget* widget);
