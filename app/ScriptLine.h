// One line of a script that drives the program from outside (ScriptParser.h tells the lines).
#pragma once

#include <string>
#include <vector>

enum class EScriptCommand
{
    Press,      // press x y: the pen goes down at a screen point
    Move,       // move x y
    Release,    // release x y
    Tap,        // tap x y: press and release at one point
    Type,       // type TEXT: finished text from the input method, to the focused window
    Advance,    // advance MS: the device's clock moves on
    Wait,       // wait MS: real time passes while the program runs
    Screenshot, // screenshot PATH: the screen as shown, saved as PNG
    Done,       // done: the status bar's done button
    Close,      // close: WM_CLOSE to the main window, as another program or the desktop sends it
    Answer,     // answer 1|2|cancel|timeout: answers the device's message box once one is shown
    Background, // background: another window comes to the front
    Busy,       // busy start|stop: raises or lowers the busy count, as a request under way does
    Touch,      // touch PATH: makes an empty file (tells whoever watches that a point was reached)
    WaitFile,   // wait-file PATH: waits until the file exists
    Expect,     // expect WHAT ...: a check of the program's state (ScriptParser.h)
    Continue,   // continue MODE: WM_LAUNCH_CONTINUE with the launch mode, as the mobile-auth and
                // update screens post it once a start has been decided
    Settle,     // settle: the device's clock moves on until the program is at rest
    TapText,    // tap-text TEXT: a tap at the control on the top page that shows the text
    TapId,      // tap-id ID[/ID...]: a tap at the control on the top page with the id (and ancestors)
    Dump,       // dump PATH: the shown pages and the texts shown since the last dump, as JSON
};

struct CScriptLine
{
    int number = 0;
    std::string source; // the line as written, as reports show it (without the text a type line types)
    EScriptCommand command = EScriptCommand::Done;
    std::vector<int> numbers;       // the points, times and counts of the line
    std::string text;               // the rest of the line (a path, a text, an answer)
    std::string what;               // for Expect: what is checked
    std::vector<std::string> words; // for Expect: the words after what
};
