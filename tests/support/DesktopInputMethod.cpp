/*
 * Gives tests a private Korean input session: a script starts a session bus and the ibus daemon in
 * a process group of their own, and xdotool then focuses windows and types keys. The constructor
 * creates a temporary home, waits until the session has written down its addresses, points this
 * process's environment at it and selects the Hangul engine; the destructor undoes this in
 * reverse. The other operations run short-lived programs with the environment built by
 * Environment(), or send signals to the session's programs found through /proc.
 */
#include "support/DesktopInputMethod.h"
#include "support/Patience.h"
#include "support/TestPaths.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

constexpr const char* kEngine = "hangul";
// Serves twice: IsInstalled checks that it can be run, and SignalSessionProgram finds the running
// engine by the file name at its end.
constexpr const char* kEngineProgram = "/usr/libexec/ibus-engine-hangul";
constexpr const char* kMemoryConfig = "/usr/libexec/ibus-memconf";
constexpr const char* kBusProgram = "dbus-daemon";
// Between two keys, as a person types.
constexpr const char* kKeyDelayMilliseconds = "60";

bool IsOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The "<=" lets the last folder be searched too. For "/usr/bin:/bin" (13 characters) the first
    // end is 8, the next start 9 with end 13, and start 14 ends the loop.
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (access((std::filesystem::path(folders.substr(start, end - start)) / program).c_str(), X_OK) ==
            0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Tells an unset variable from an empty one, and copies the value because a later setenv may
// invalidate the pointer from getenv.
std::optional<std::string> ReadVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Removes a variable that was not set before, rather than leaving it empty.
void RestoreVariable(const char* name, const std::optional<std::string>& value)
{
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// Starts the program; with output given, its standard output goes to that descriptor.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            bool ownGroup, int output = -1)
{
    // The arrays point into the caller's strings, which outlive the call; both must end with a
    // null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Group 0 means a new group with the child's own process id, which is why the destructor
        // can signal the whole group with kill(-m_session, ...).
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
        // The duplicate stays open in the started program even if the original descriptor closes
        // on exec.
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    }
    pid_t process = -1;
    if (posix_spawnp(&process, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) {
        // The value is unspecified after a failed spawn, so callers get a definite -1.
        process = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return process;
}

} // namespace

bool CDesktopInputMethod::IsInstalled()
{
    return IsOnPath("dbus-run-session") && IsOnPath("dbus-send") && IsOnPath("ibus-daemon") &&
           IsOnPath("ibus") && IsOnPath("xdotool") && access(kEngineProgram, X_OK) == 0 &&
           access(kMemoryConfig, X_OK) == 0;
}

CDesktopInputMethod::CDesktopInputMethod(const std::string& displayName) : m_display(displayName)
{
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary != nullptr && *temporary != 0 ? temporary : "/tmp") + "/orivo-ibus-XXXXXX";
    // mkdtemp writes the final name into the pattern. On failure m_home is not set, and the
    // destructor then restores and removes nothing.
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    m_home = pattern;
    m_configHome = m_home + "/.config";
    // Saved before anything can be changed, so the destructor can restore them even if the
    // constructor returns early.
    m_savedConfigHome = ReadVariable("XDG_CONFIG_HOME");
    m_savedModule = ReadVariable("SDL_IM_MODULE");
    m_savedBusAddress = ReadVariable("DBUS_SESSION_BUS_ADDRESS");
    // The session the program's own run types through (scripts/korean-input): the command it runs
    // writes down where SDL finds the session bus and the daemon's address, then waits to be ended.
    // The script, its bus, the daemon and the engine share a process group.
    const std::string sessionFile = m_home + "/session";
    // The file name becomes $0 of the small shell script. It writes to a second name and renames
    // it, so the wait below finds either no file or a complete one. The final sleep keeps the
    // session alive until it is signalled.
    m_session =
        Spawn({std::string(kOrivoSourceDir) + "/scripts/korean-input", "sh", "-c",
               "printf '%s\\n%s\\n' \"$DBUS_SESSION_BUS_ADDRESS\" \"$XDG_CONFIG_HOME\" > \"$0.new\" && "
               "mv \"$0.new\" \"$0\" && exec sleep infinity",
               sessionFile},
              Environment(), true);
    if (m_session <= 0) {
        return;
    }
    std::string address;
    std::string configHome;
    if (!WaitUntil([&] {
            std::ifstream file(sessionFile);
            return std::getline(file, address) && std::getline(file, configHome) && !address.empty() &&
                   !configHome.empty();
        })) {
        return;
    }
    // From here on Environment() hands the session's own configuration folder to the programs it
    // starts.
    m_configHome = configHome;
    m_busAddress = address;
    // Set in this process, where SDL reads them, and not just for the started programs.
    setenv("XDG_CONFIG_HOME", m_configHome.c_str(), 1);
    setenv("SDL_IM_MODULE", "ibus", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    // The daemon may not accept the engine yet, so the command is repeated every 50 milliseconds.
    // m_ready becomes true only if it succeeds before the patience runs out.
    m_ready = WaitUntil([this] {
        if (Run({"ibus", "engine", kEngine}) == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return false;
    });
}

CDesktopInputMethod::~CDesktopInputMethod()
{
    // The session is first asked to quit and then signalled. SIGCONT follows SIGTERM because a
    // stopped process does not act on SIGTERM until it continues.
    if (m_session > 0) {
        Run({"ibus", "exit"});
        kill(-m_session, SIGTERM);
        // A bus a test stopped and left stopped ends too.
        kill(-m_session, SIGCONT);
        int status = 0;
        // Collects the script, so no zombie is left, and delays the final kill until the script
        // has ended by itself.
        waitpid(m_session, &status, 0);
        // Whatever of the session's group is still there once the script has ended goes now: a
        // daemon left behind would hold the descriptors it was given, the test's output among them.
        kill(-m_session, SIGKILL);
    }
    if (!m_home.empty()) {
        RestoreVariable("XDG_CONFIG_HOME", m_savedConfigHome);
        RestoreVariable("SDL_IM_MODULE", m_savedModule);
        RestoreVariable("DBUS_SESSION_BUS_ADDRESS", m_savedBusAddress);
        std::error_code ignored;
        // Last, when the session that used the folder has been ended; a failure to remove it is
        // ignored.
        std::filesystem::remove_all(m_home, ignored);
    }
}

bool CDesktopInputMethod::FocusWindowOf(pid_t process) const
{
    // By the process: xdotool matches names as patterns of the C locale, which a Korean title
    // does not survive.
    return WaitUntil([&] {
        // Repeated because the window may not exist yet. The pattern "." matches a title of at
        // least one character, and --sync waits until the focus has really changed.
        if (Run({"xdotool", "search", "--pid", std::to_string(process), "--name", ".", "windowfocus",
                 "--sync"}) == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return false;
    });
}

bool CDesktopInputMethod::FocusRootWindow() const
{
    // Depth 0 limits the search to the root window, which takes the focus away from the program's
    // windows.
    return Run({"xdotool", "search", "--maxdepth", "0", "--name", "", "windowfocus"}) == 0;
}

bool CDesktopInputMethod::TypeKeys(const std::vector<std::string>& keys) const
{
    std::vector<std::string> arguments{"xdotool", "key", "--delay", kKeyDelayMilliseconds};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    return Run(arguments) == 0;
}

bool CDesktopInputMethod::FocusWindowAndType(pid_t process, const std::vector<std::string>& keys) const
{
    // A single xdotool run finds the window, focuses it and types, so no start of another program
    // lies between the focus and the first key. Unlike FocusWindowOf it does not retry, so the
    // window must already exist.
    std::vector<std::string> arguments{
        "xdotool", "search",  "--pid", std::to_string(process), "--name", ".", "windowfocus", "--sync",
        "key",     "--delay", "0"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    return Run(arguments) == 0;
}

bool CDesktopInputMethod::TypeKeysAtOnce(const std::vector<std::string>& keys) const
{
    // No delay between the keys, unlike TypeKeys, so they arrive faster than a person types.
    std::vector<std::string> arguments{"xdotool", "key", "--delay", "0"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    return Run(arguments) == 0;
}

std::string CDesktopInputMethod::WindowTitleOf(pid_t process) const
{
    std::string title =
        ReadOutputOf({"xdotool", "search", "--pid", std::to_string(process), "--name", ".", "getwindowname"});
    // xdotool ends its output with a newline, which is not part of the title. When the search
    // fails, the title is empty.
    while (!title.empty() && title.back() == '\n') {
        title.pop_back();
    }
    return title;
}

bool CDesktopInputMethod::StopEngine() const
{
    // A process stopped this way still exists and keeps its connections but answers nothing, until
    // ContinueEngine is called.
    return SignalSessionProgram(kEngineProgram, SIGSTOP);
}

bool CDesktopInputMethod::ContinueEngine() const
{
    return SignalSessionProgram(kEngineProgram, SIGCONT);
}

bool CDesktopInputMethod::StopSessionBus() const
{
    return SignalSessionProgram(kBusProgram, SIGSTOP);
}

bool CDesktopInputMethod::ContinueSessionBus() const
{
    return SignalSessionProgram(kBusProgram, SIGCONT);
}

bool CDesktopInputMethod::PassSessionBus() const
{
    // Succeeds only when a reply came back over the bus: a failed call gives an empty output. The
    // address is passed explicitly because Environment() leaves DBUS_SESSION_BUS_ADDRESS out.
    return !ReadOutputOf({"dbus-send", "--bus=" + m_busAddress, "--print-reply",
                          "--dest=org.freedesktop.portal.IBus", "/org/freedesktop/IBus",
                          "org.freedesktop.IBus.Portal.CreateInputContext", "string:orivo-test"})
                .empty();
}

namespace {

pid_t ParentOf(pid_t process)
{
    // "pid (name) state ppid ...": the name may hold spaces, the fields after it do not.
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // Searches from the end, since the name may itself contain a parenthesis. From "42 (a b) S 7"
    // the rest is " S 7", which gives the state S and the parent 7.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        // A process that has ended has no such file, so the line is empty and the answer is -1.
        // Asking for the parent of -1 gives -1 again, so calls can be nested.
        return -1;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    pid_t parent = -1;
    fields >> state >> parent;
    return parent;
}

} // namespace

// The session's bus is in the script's process group; the Hangul engine is started by the daemon
// in a process group of its own, the daemon by the script.
bool CDesktopInputMethod::SignalSessionProgram(const char* wanted, int signal) const
{
    bool signalled = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // /proc also holds entries that are not processes; those whose names are all digits are.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const pid_t process = std::stoi(name);
        std::string program;
        // The arguments in cmdline are separated by NULs, so the first piece is the program. If
        // the process has ended meanwhile, it is empty and matches nothing.
        std::getline(std::ifstream(entry.path() / "cmdline"), program, '\0');
        // Accepts a process in the session's group, such as the bus, or one whose grandparent is
        // in it: the engine's parent is the daemon, and the daemon's parent is the script. The
        // same programs in the user's own desktop session are thus left alone.
        const bool ofSession =
            getpgid(process) == m_session || getpgid(ParentOf(ParentOf(process))) == m_session;
        // Only the file names are compared, so a full path and a bare name such as kBusProgram
        // both work.
        if (std::filesystem::path(program).filename() == std::filesystem::path(wanted).filename() &&
            ofSession && kill(process, signal) == 0) {
            signalled = true;
        }
    }
    return signalled;
}

std::vector<std::string> CDesktopInputMethod::Environment() const
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Leaves out the variables that are set below, so none appears twice, and those that could
        // lead a program to another input session, such as IBUS_ADDRESS and XMODIFIERS.
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_CONFIG_HOME=") &&
            !text.starts_with("DISPLAY=") && !text.starts_with("DBUS_SESSION_BUS_ADDRESS=") &&
            !text.starts_with("SDL_IM_MODULE=") && !text.starts_with("TMPDIR=") &&
            !text.starts_with("XMODIFIERS=") && !text.starts_with("IBUS_ADDRESS=") &&
            !text.starts_with("ORIVO_KOREAN_INPUT_STEP_SECONDS=")) {
            environment.push_back(text);
        }
    }
    environment.push_back("HOME=" + m_home);
    // Temporary files of the started programs land in the home folder and are removed with it.
    environment.push_back("TMPDIR=" + m_home);
    environment.push_back("XDG_CONFIG_HOME=" + m_configHome);
    environment.push_back("DISPLAY=" + m_display);
    environment.push_back("SDL_IM_MODULE=ibus");
    // A loaded machine may take its time to start the bus and the daemon: a step gives up only
    // where the test would.
    environment.push_back(
        "ORIVO_KOREAN_INPUT_STEP_SECONDS=" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kPatience).count()));
    return environment;
}

// Waits for the program to end and gives its exit code; -1 means that it did not start or was
// ended by a signal.
int CDesktopInputMethod::Run(const std::vector<std::string>& arguments) const
{
    const pid_t process = Spawn(arguments, Environment(), false);
    int status = 0;
    if (process <= 0 || waitpid(process, &status, 0) != process || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::string CDesktopInputMethod::ReadOutputOf(const std::vector<std::string>& arguments) const
{
    int ends[2] = {-1, -1};
    // Closing on exec keeps the pipe's own descriptors out of the started program, which gets the
    // write end only as its standard output.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t process = Spawn(arguments, Environment(), false, ends[1]);
    // Must happen before reading: while this process holds a write end, read would never report
    // the end of the output.
    close(ends[1]);
    std::string output;
    char buffer[256];
    // Reads to the end before waiting. A program that fills the pipe would otherwise block while
    // this process waits for it to end.
    for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof(buffer))) > 0;) {
        output.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    int status = 0;
    // The output of a program that failed is dropped, so callers can take an empty text as
    // failure.
    if (process <= 0 || waitpid(process, &status, 0) != process || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return {};
    }
    return output;
}
