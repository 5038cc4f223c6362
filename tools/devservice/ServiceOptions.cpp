/*
 * Turns the argument list into a ServiceOptions. The values are gathered in a local object that
 * replaces the caller's once the whole list has been accepted, so a refused command line leaves
 * the caller's options as they were. Asking for help ends like a refusal, with the usage as its
 * text. When an option is repeated the last value counts, except for --fault, which adds one more
 * to the list.
 */
#include "ServiceOptions.h"

#include "CallContext.h"

namespace devservice {

std::string GetUsage()
{
    return "usage: devservice --data DIR [--port N] [--bind ADDRESS] [--reset] [--today YYYY-MM-DD]\n"
           "                  [--fault FORM]... [--service-host NAME] [--photo-upload-host NAME]\n"
           "                  [--blog-upload-host NAME] [--picture-host NAME:PORT] [--picture-address "
           "A.B.C.D]\n"
           "                  [--quiet]\n"
           "Answers the service's calls on the address and port (127.0.0.1:18080 by default) from the\n"
           "state kept in DIR (sample data when DIR is new or with --reset). See "
           "tools/devservice/README.md.\n";
}

bool ParseCommandLine(const std::vector<std::string>& arguments, ServiceOptions& options, std::string& error)
{
    ServiceOptions read;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            error = GetUsage();
            return false;
        }
        if (name == "--reset") {
            read.reset = true;
            continue;
        }
        if (name == "--quiet") {
            read.log = false;
            continue;
        }
        // The options from here on take a value, and this check keeps the ++i below inside the
        // list. The next argument is taken as it stands, even one with dashes: "--data --reset"
        // names a folder "--reset".
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value\n" + GetUsage();
            return false;
        }
        const std::string& value = arguments[++i];
        long long number = 0;
        if (name == "--port") {
            // The range is checked on the long long, before the cast: 70000 is refused here, not
            // narrowed to an int. 0 passes and asks for any free port.
            if (!ReadNumber(value, number) || number > 65535) {
                error = "--port takes a number from 0 to 65535";
                return false;
            }
            read.port = static_cast<int>(number);
        } else if (name == "--data") {
            read.dataFolder = value;
        } else if (name == "--bind") {
            read.bindAddress = value;
        } else if (name == "--today") {
            read.today = value;
        } else if (name == "--fault") {
            read.faults.push_back(value);
        } else if (name == "--service-host") {
            read.hosts.service = value;
        } else if (name == "--photo-upload-host") {
            read.hosts.photoUpload = value;
        } else if (name == "--blog-upload-host") {
            read.hosts.blogUpload = value;
        } else if (name == "--picture-host") {
            read.hosts.picture = value;
        } else if (name == "--picture-address") {
            read.hosts.pictureAddress = value;
        } else {
            error = "unknown option " + name + "\n" + GetUsage();
            return false;
        }
    }
    // Checked after the loop because options come in any order; an empty value counts as a missing
    // one.
    if (read.dataFolder.empty()) {
        error = "--data DIR is needed\n" + GetUsage();
        return false;
    }
    options = std::move(read);
    return true;
}

} // namespace devservice
