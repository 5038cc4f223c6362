// The scripts that drive the program from outside for whole-program tests (--script FILE).
//
// One command a line; blank lines and lines starting with "#" are skipped. Numbers are decimal.
//
//   press X Y | move X Y | release X Y | tap X Y     the pen, at screen points
//   tap-text TEXT                                    a tap at the middle of the visible control that
//                                                    shows the text (a label's text, a button's
//                                                    caption, a menu entry, an edit field's text or,
//                                                    while it is empty, its hint) on the page the pen
//                                                    goes to: the top page, or the overlay over it
//                                                    (app/TapTarget.h); tried again like an
//                                                    expectation while no such control is there,
//                                                    while several apart show the text, or while
//                                                    the pen is held back (busy, a picture
//                                                    download that will show the busy state, a
//                                                    transition)
//   tap-id ID[/ID...]                                the same for the control with the id; ids
//                                                    repeat across a screen, so more ids joined by
//                                                    "/" name its nearest ancestors ("11/2": the
//                                                    control 2 inside the control 11)
//   dump PATH                                        the top page, the overlays over it and the
//                                                    texts of the message boxes shown since the
//                                                    last dump, as JSON (app/ScreenDump.h)
//   type TEXT                                        text (UTF-8) to the focused window
//   advance MS                                       the device's clock moves on
//   settle                                           the device's clock moves on, 10 ms each
//                                                    time the program is idle, until it is
//                                                    at rest: nothing busy, no call or picture
//                                                    download under way (the clock stands still
//                                                    while one waits for its answer), no screen
//                                                    transition pending, no scroll view
//                                                    animating, no timer of at most 100 ms set (a
//                                                    request answered, the timers after it fired,
//                                                    a drag's bounce or fling at its end); every
//                                                    timer due meanwhile fires, a notice that
//                                                    closes by itself included
//   wait MS                                          real time passes
//   screenshot PATH                                  the screen saved as PNG
//   done                                             the status bar's done button
//   close                                            WM_CLOSE to the main window from outside
//   answer 1|2|cancel|timeout                        the device's message box, once one is shown
//   background                                       another window comes in front of the program
//   busy start|stop                                  the busy count up or down by one
//   touch PATH                                       makes an empty file
//   wait-file PATH                                   waits until the file exists
//   continue MODE                                    WM_LAUNCH_CONTINUE (MODE, 0) to the main window
//   expect window LEFT TOP RIGHT BOTTOM              the main window's rectangle on the screen
//   expect setting KEY [VALUE]                       a setting's value (empty when not given)
//   expect foreground                                the main window is in front
//   expect overlay yes|no                            a page is shown over the screen
//   expect busy COUNT                                the busy count
//   expect command-line [TEXT]                       the program's command line
//   expect pixel X Y RRGGBB                          a screen pixel's colour
//   expect box TEXT                                  the device's message box shows the text
//   expect history COUNT                             how many screens the member can go back to
//   expect start-screen [TEXT]                       the latest start screen (shown or in the
//                                                    history) was opened with the command line TEXT
//   expect screen NAME                               the top page's class
//   expect notice TEXT                               the top page is a message box showing the text
#pragma once

#include "app/ScriptLine.h"

#include <string>
#include <vector>

// False, with the line and the reason in error, when a line cannot be read.
bool ParseScript(const std::string& text, std::vector<CScriptLine>& lines, std::string& error);
