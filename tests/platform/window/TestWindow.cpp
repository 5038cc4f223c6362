/*
 * Lets a test's function act as a window procedure and records the messages it gets. The
 * constructor registers the class if needed and sends a Binding through CreateWindowExW; Procedure
 * picks it up at WM_CREATE, keeps it in GWL_USERDATA and from then on logs each message before
 * asking the handler, with DefWindowProcW as the fallback. The log guards its entries with a
 * mutex, since windows on several threads may share it, and it must outlive the windows that write
 * to it.
 */
#include "TestWindow.h"

#include "platform/WideString.h"

#include <algorithm>
#include <set>
#include <string>

namespace windowtest {

const WCHAR CTestWindow::kClassName[] = u"OrivoTestWindow";

void CMessageLog::Add(const CLoggedMessage& entry)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back(entry);
}

// Returns a copy made under the lock, so the caller can walk it while other threads keep adding.
std::vector<CLoggedMessage> CMessageLog::Entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

// Keeps the order of arrival and repeats, so a test can compare the result with an exact sequence.
std::vector<UINT> CMessageLog::Kinds(std::initializer_list<UINT> wanted) const
{
    std::lock_guard lock(m_mutex);
    std::vector<UINT> kinds;
    for (const CLoggedMessage& entry : m_entries) {
        if (std::find(wanted.begin(), wanted.end(), entry.message) != wanted.end()) {
            kinds.push_back(entry.message);
        }
    }
    return kinds;
}

std::size_t CMessageLog::Count(UINT message) const
{
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(),
                      [&](const CLoggedMessage& entry) { return entry.message == message; }));
}

void CMessageLog::Clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

void CTestWindow::RegisterClassOnce(LPCWSTR className)
{
    static std::mutex mutex;
    static std::set<std::u16string> registered;
    std::lock_guard lock(mutex);
    // The insertion succeeds just the first time a name is seen, and the lock keeps two threads
    // from both registering it.
    if (registered.insert(className).second) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &CTestWindow::Procedure;
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
    }
}

// CreateWindowExW runs Procedure before it returns, so m_window is still null during WM_CREATE; a
// handler has to use the window it is given. The Binding is on the heap so that the address kept
// by the window stays valid.
CTestWindow::CTestWindow(CMessageLog& log, Handler handler, const CTestWindowOptions& options)
    : m_binding(std::make_unique<Binding>(Binding{&log, std::move(handler), options.createParam}))
{
    const LPCWSTR className = options.className ? options.className : kClassName;
    RegisterClassOnce(className);
    const RECT& rect = options.rect;
    const int x = options.defaultPlace ? CW_USEDEFAULT : rect.left;
    const int width = options.defaultPlace ? CW_USEDEFAULT : rect.right - rect.left;
    m_window = CreateWindowExW(0, className, options.title, options.style, x, rect.top, width,
                               rect.bottom - rect.top, options.parent, nullptr, nullptr, m_binding.get());
}

// The window goes before m_binding is released, because WM_DESTROY still passes through it to the
// log and the handler. IsWindow skips a window that is already gone, for example with its parent.
CTestWindow::~CTestWindow()
{
    if (m_window && IsWindow(m_window)) {
        DestroyWindow(m_window);
    }
}

LRESULT CALLBACK CTestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* binding = reinterpret_cast<Binding*>(GetWindowLongW(window, GWL_USERDATA));
    if (message == WM_CREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        binding = static_cast<Binding*>(create->lpCreateParams);
        SetWindowLongW(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(binding));
        // The slot carried the Binding this far; now it gets the test's own value, so the handler
        // sees what the test passed.
        create->lpCreateParams = binding->createParam;
    }
    // Messages that come before WM_CREATE have no Binding yet and are not logged.
    if (!binding) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    binding->log->Add(CLoggedMessage{window, message, wParam, lParam, std::this_thread::get_id()});
    if (binding->handler) {
        if (auto result = binding->handler(window, message, wParam, lParam)) {
            return *result;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int PumpPending()
{
    int count = 0;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The quit message has been taken off the queue, so it is posted again for an outer
            // loop to see. It is not counted.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
        ++count;
    }
    return count;
}

} // namespace windowtest
