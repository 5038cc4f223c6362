// The options of the program's process on the desktop, before the phone's command line:
//
//   MobileOrivo [--device-root DIR] [--headless] [--script FILE] [--debug-stderr] [--album-launch]
//               [--] [COMMAND LINE...]
//
// --device-root: the folder that stands for the phone's "\"; --headless: no desktop window (the
// screen is kept in memory only); --script: drive the program from a script file (ScriptParser.h);
// --debug-stderr: the device's debug output goes to standard error instead of the file
// ".device/debug-output.log" below the device root; --album-launch: the program starts as the
// family's contacts application starts it for the photo-album launch (the login form of that
// launch instead of the start screen).
// Everything after the options is the phone's command line (a notification line or a deep link),
// its words joined by single spaces.
#pragma once

#include <string>

struct CProgramOptions
{
    std::string deviceRoot;
    bool headless = false;
    bool debugToStandardError = false;
    std::string scriptPath;
    bool albumLaunch = false;
    std::u16string commandLine;
};

// False, with the reason in error, for an unknown option or an option without its value.
bool ParseProgramOptions(int argc, const char* const* argv, CProgramOptions& options, std::string& error);

extern const char* const kProgramUsage;
