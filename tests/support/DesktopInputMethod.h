// The desktop's Korean input method on a virtual X server, for the length of a test: the ibus
// session the program's own run types through (scripts/korean-input: a session bus with the ibus
// daemon and its Hangul engine, ibus-hangul, set to leave the keys it does not compose to the
// window), run with a home folder of its own that goes with it, and the keys a person types sent
// to the X server (xdotool).
//
// SDL finds the daemon through this process's environment, which the object sets while it lives
// (the session bus, the configuration folder where the daemon writes its address,
// SDL_IM_MODULE=ibus): make it before the SDL display starts. The Hangul engine starts in its Latin mode;
// "shift+space" turns Hangul on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

class CDesktopInputMethod
{
public:
    explicit CDesktopInputMethod(const std::string& displayName);
    ~CDesktopInputMethod();
    CDesktopInputMethod(const CDesktopInputMethod&) = delete;
    CDesktopInputMethod& operator=(const CDesktopInputMethod&) = delete;

    // Whether dbus-run-session, dbus-send, ibus-daemon, the Hangul engine and xdotool are installed
    // (scripts/install-deps installs them).
    static bool IsInstalled();
    // The daemon runs with the Hangul engine chosen.
    bool IsReady() const { return m_ready; }

    // Gives the X server's keyboard focus to the window of this process.
    bool FocusWindowOf(pid_t process) const;
    // The X server's keyboard focus goes to its root window: the program's window loses it.
    bool FocusRootWindow() const;
    // Keys as xdotool names them ("shift+space", "t", "BackSpace"), typed one after the other.
    bool TypeKeys(const std::vector<std::string>& keys) const;
    // Focuses the window of the process and types the keys right after, as fast as the X server
    // takes them.
    bool FocusWindowAndType(pid_t process, const std::vector<std::string>& keys) const;
    // The same, as fast as the X server takes them.
    bool TypeKeysAtOnce(const std::vector<std::string>& keys) const;
    // The title of the process's window, as the desktop shows it (UTF-8); empty when none.
    std::string WindowTitleOf(pid_t process) const;
    // Stops and continues the Hangul engine's process: while it stands, every key waits for its
    // answer, as with an engine slowed by a busy machine.
    bool StopEngine() const;
    bool ContinueEngine() const;
    // Stops and continues the session bus (its dbus-daemon), which the daemon's portal serves
    // (org.freedesktop.portal.IBus): while it stands, what a client sends the daemon through the
    // portal waits, as on a busy machine.
    bool StopSessionBus() const;
    bool ContinueSessionBus() const;
    // Returns once what the session bus held for the portal has reached the daemon: an input
    // context asked of the portal is made by the daemon after what the portal was sent before.
    bool PassSessionBus() const;

private:
    // Signals the processes of the session started as the program, by their parents' parent's
    // process group (the engine: the daemon's child) or by their own (the bus).
    bool SignalSessionProgram(const char* program, int signal) const;
    int Run(const std::vector<std::string>& arguments) const;
    // Runs the command and gives what it wrote on its standard output; empty when it failed.
    std::string ReadOutputOf(const std::vector<std::string>& arguments) const;
    std::vector<std::string> Environment() const;

    std::string m_display;
    std::string m_home;       // the daemon's home folder, removed at the end
    std::string m_configHome; // where the daemon writes its address, for SDL and the ibus command
    std::string m_busAddress; // the session bus's
    pid_t m_session = -1;
    bool m_ready = false;
    std::optional<std::string> m_savedConfigHome;
    std::optional<std::string> m_savedModule;
    std::optional<std::string> m_savedBusAddress;
};
