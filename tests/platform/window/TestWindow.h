// Test windows whose procedure is a function the test gives, and a log of the messages they
// received.
#pragma once

#include "platform/Messages.h"
#include "platform/Window.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace windowtest {

struct CLoggedMessage
{
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::thread::id thread;
};

// Messages as the test windows received them, from any thread.
class CMessageLog
{
public:
    void Add(const CLoggedMessage& entry);
    std::vector<CLoggedMessage> Entries() const;
    // The messages of one kind only, or of the listed kinds, in order.
    std::vector<UINT> Kinds(std::initializer_list<UINT> wanted) const;
    std::size_t Count(UINT message) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<CLoggedMessage> m_entries;
};

// A handler returns a result to stop there, or nothing to let DefWindowProcW answer.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

struct CTestWindowOptions
{
    DWORD style = WS_VISIBLE;
    HWND parent = nullptr;
    RECT rect{0, 52, 480, 800};
    bool defaultPlace = false; // CW_USEDEFAULT instead of rect
    LPCWSTR title = nullptr;
    LPCWSTR className = nullptr;  // the shared test class when null
    LPVOID createParam = nullptr; // handed on to the handler through lpCreateParams
};

// Registers the test class (once) and creates a window that logs every message into log and
// then asks handler.
class CTestWindow
{
public:
    CTestWindow(CMessageLog& log, Handler handler = {}, const CTestWindowOptions& options = {});
    ~CTestWindow();
    CTestWindow(const CTestWindow&) = delete;
    CTestWindow& operator=(const CTestWindow&) = delete;

    HWND Handle() const { return m_window; }
    // The window was destroyed by the test itself.
    void Forget() { m_window = nullptr; }

    static const WCHAR kClassName[];
    static void RegisterClassOnce(LPCWSTR className);

private:
    struct Binding
    {
        CMessageLog* log;
        Handler handler;
        LPVOID createParam;
    };
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<Binding> m_binding;
    HWND m_window = nullptr;
};

// Takes and dispatches everything the calling thread's queue has now; returns how many.
int PumpPending();

} // namespace windowtest
