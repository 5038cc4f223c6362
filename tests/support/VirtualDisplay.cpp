/*
 * Starts an Xvfb process, learns its display number through a pipe, and ends the process when the
 * object goes. The window queries work from outside the program under test: each opens its own
 * connection to that display, finds the window by the process id it carries, and closes the
 * connection again. They therefore need a constructor that obtained a name, and a program that
 * sets _NET_WM_PID on its window.
 */
#include "support/VirtualDisplay.h"
#include "support/Patience.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

// The first executable match in PATH order wins; the result is empty when there is none.
std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

} // namespace

CVirtualDisplay::CVirtualDisplay()
{
    const std::string program = FindOnPath("Xvfb");
    int ends[2];
    // The pipe is opened only once the program is found, so this return leaves no descriptor
    // behind.
    if (program.empty() || pipe(ends) != 0) {
        return;
    }
    // Xvfb picks a free display and writes its number to the descriptor once it accepts clients.
    std::vector<std::string> arguments{
        program, "-displayfd", std::to_string(ends[1]), "-screen", "0", "640x900x24", "-nolisten", "tcp"};
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn has returned.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    if (posix_spawn(&m_server, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        // A failed spawn leaves the id unspecified; -1 keeps the read loop and the destructor away
        // from it.
        m_server = -1;
    }
    // With this copy of the write end open, an Xvfb that exits early would never show as end of
    // file, and the loop below would wait out its patience.
    close(ends[1]);
    std::string number;
    pollfd wait{ends[0], POLLIN, 0};
    char digit = 0;
    // Patience applies to each byte, not to the whole number. "12" and a newline give the name
    // ":12"; a timeout or end of file also ends the loop.
    while (m_server > 0 && poll(&wait, 1, kPatienceMilliseconds) > 0 && read(ends[0], &digit, 1) == 1 &&
           digit != '\n') {
        number.push_back(digit);
    }
    close(ends[0]);
    if (!number.empty()) {
        m_name = ":" + number;
    }
}

bool CVirtualDisplay::IsInstalled()
{
    return !FindOnPath("Xvfb").empty();
}

CVirtualDisplay::~CVirtualDisplay()
{
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        int status = 0;
        // Reaps the child, which would otherwise stay a zombie, and returns only when the server
        // is gone.
        waitpid(m_server, &status, 0);
    }
}

namespace {

// The process that a window names as its own (_NET_WM_PID), or -1.
long ProcessOfWindow(Display* display, Window window, Atom processAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long process = -1;
    if (XGetWindowProperty(display, window, processAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr && count == 1 && format == 32) {
        // Xlib hands out format 32 items as longs, even where a long has 64 bits, so the value
        // must be read as one.
        process = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return process;
}

// The top-level window that names the process as its own, or None.
Window FindWindowOf(Display* display, pid_t process)
{
    const Atom processAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = None;
    // Looks only at direct children of the root, so a window reparented into a window manager's
    // frame would not be found.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && found == None; ++i) {
            if (ProcessOfWindow(display, children[i], processAtom) == process) {
                found = children[i];
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
    }
    return found;
}

// The bits of a pixel under the mask, as 8 bits.
std::uint32_t Channel(unsigned long pixel, unsigned long mask)
{
    // An empty mask would keep the shift loop from ending and make the divisor zero.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    const unsigned long top = mask >> shift;
    // Scales the field to the full range: mask 0xF800 gives shift 11 and top 31, so a field of 16
    // becomes 16 * 255 / 31 = 131.
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / top);
}

} // namespace

bool CVirtualDisplay::CloseWindowOf(pid_t process) const
{
    Display* display = XOpenDisplay(m_name.c_str());
    if (display == nullptr) {
        return false;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    bool sent = false;
    if (const Window window = FindWindowOf(display, process); window != None) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the event goes to the client that created the window. True
        // means it was sent, not that the window has closed.
        sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    }
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

// The point counts from the window's own corner and must lie inside it while it is viewable;
// otherwise XGetImage raises an X error, which Xlib's default handler answers by ending the
// process.
std::optional<std::uint32_t> CVirtualDisplay::ReadWindowPixelOf(pid_t process, int x, int y) const
{
    Display* display = XOpenDisplay(m_name.c_str());
    if (display == nullptr) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> colour;
    if (const Window window = FindWindowOf(display, process); window != None) {
        if (XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap)) {
            const unsigned long pixel = XGetPixel(image, 0, 0);
            // The masks come from the image, so the result is 0xRRGGBB whatever the server's pixel
            // layout.
            colour = Channel(pixel, image->red_mask) << 16 | Channel(pixel, image->green_mask) << 8 |
                     Channel(pixel, image->blue_mask);
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return colour;
}
