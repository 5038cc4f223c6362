/*
 * Reads the arguments in two loops over one shared index: the first takes options until "--", a
 * word that does not start with "--", or the end; the second joins what is left into the phone's
 * command line. A failure returns at once, and options keeps whatever was set before it.
 */
#include "app/ProgramOptions.h"

#include "platform/Utf8.h"

const char* const kProgramUsage = "usage: MobileOrivo [--device-root DIR] [--headless] [--script FILE] "
                                  "[--debug-stderr] [--album-launch] [--] "
                                  "[COMMAND LINE...]\n";

namespace {

bool TakeValue(int argc, const char* const* argv, int& index, std::string& value, std::string& error)
{
    if (index + 1 >= argc) {
        error = std::string(argv[index]) + " needs a value";
        return false;
    }
    // Moves the caller's index onto the value, so the loop's own step then passes it; a value such
    // as "--headless" is taken as it stands.
    value = argv[++index];
    return true;
}

} // namespace

bool ParseProgramOptions(int argc, const char* const* argv, CProgramOptions& options, std::string& error)
{
    int index = 1;
    for (; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--") {
            // Steps past the separator, so words after it may start with "--" and still reach the
            // command line.
            ++index;
            break;
        }
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--album-launch") {
            options.albumLaunch = true;
        } else if (argument == "--debug-stderr") {
            options.debugToStandardError = true;
        } else if (argument == "--device-root") {
            if (!TakeValue(argc, argv, index, options.deviceRoot, error)) {
                return false;
            }
        } else if (argument == "--script") {
            if (!TakeValue(argc, argv, index, options.scriptPath, error)) {
                return false;
            }
        } else if (argument.starts_with("--")) {
            error = "unknown option " + argument;
            return false;
        } else {
            break;
        }
    }
    std::string commandLine;
    for (; index < argc; ++index) {
        if (!commandLine.empty()) {
            commandLine += ' ';
        }
        commandLine += argv[index];
    }
    options.commandLine = platform::utf8::ToWideLossy(commandLine);
    return true;
}
