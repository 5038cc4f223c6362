// The control that holds the pen: while one does, every pen event goes to it (the screen
// navigation manager asks GetCaptureControl first), and the main window holds the system's pen
// capture at the same time. UI thread only.
#pragma once

class CControl;

// Takes the main window's capture and records the control; true.
bool SetCaptureControl(CControl* control);
// Releases the main window's capture and forgets the capturing control, whichever it was; true.
bool ReleaseCaptureControl(CControl* control);
CControl* GetCaptureControl();
// Forgets the control without calling anything on it when it holds the capture (a control that
// goes away).
void ForgetCaptureControl(CControl* control);
