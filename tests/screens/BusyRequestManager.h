// Keeps the program's request manager busy with a call of the test's own, so that a screen's
// submit meanwhile is refused.
//
// The call is held while it reads its answer (not on the clock), so the manager stays busy
// whatever the clock does. A screen's submit waits a bounded time on the program clock for the
// manager before it refuses; RunWhileClockRuns moves the clock on from another thread while the UI
// thread runs the action that submits, so that wait runs out however slow the machine is.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/api/RequestManager.h"
#include "service/http/HttpRequest.h"

#include "platform/Clock.h"

#include "support/Patience.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A screen's step that makes a call, tried while the manager is busy with another call and
// again once it is free (CScreenTest::ExpectRefusedWhileBusy).
struct SRefusedStep
{
    const char* name;
    // Opens the screen the step starts from.
    std::function<void()> open;
    // The step that makes a call.
    std::function<void()> act;
    // What the step leads to once the manager is free.
    std::function<bool()> done;
};

class CBusyRequestManager
{
public:
    CBusyRequestManager() = default;
    ~CBusyRequestManager() { Release(); }
    CBusyRequestManager(const CBusyRequestManager&) = delete;
    CBusyRequestManager& operator=(const CBusyRequestManager&) = delete;

    // Submits the held call; true once the manager is busy with it.
    bool Hold()
    {
        CRequestManager* manager = CRequestManager::GetInstance();
        if (!manager->SetCallback(this, &CBusyRequestManager::OnDone) || !manager->Submit(&m_call, 0)) {
            return false;
        }
        std::unique_lock<std::mutex> guard(m_call.lock);
        return m_call.changed.wait_for(guard, kPatience, [&] { return m_call.entered; });
    }

    // Runs the action on this thread while the program clock moves on in the background.
    static void RunWhileClockRuns(const std::function<void()>& action)
    {
        std::atomic<bool> done{false};
        std::thread clock([&] {
            while (!done.load()) {
                platform::AdvanceClock(kClockStepMilliseconds);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        action();
        done = true;
        clock.join();
    }

    // Lets the held call end; true once the manager is idle and the call has reached its
    // callback.
    bool Release()
    {
        {
            std::lock_guard<std::mutex> guard(m_call.lock);
            if (!m_call.entered || m_call.open) {
                return m_answered.load() && !CRequestManager::GetInstance()->IsBusy();
            }
            m_call.open = true;
        }
        m_call.changed.notify_all();
        return WaitUntil([&] { return m_answered.load() && !CRequestManager::GetInstance()->IsBusy(); });
    }

private:
    static constexpr DWORD kClockStepMilliseconds = 100;

    // A call to a path the service does not know, held while it reads the answer.
    class CHeldCall : public CApiRequest
    {
    public:
        CHeldCall() { SetCacheMode(kCacheNever); }

        bool Build(CHttpRequest* message) override
        {
            if (message == nullptr) {
                return false;
            }
            StartMessage(*message, 900, HTTP_GET, CString(u"held/call"));
            SetHeaders(*message, HeaderOrder::A, CString());
            return true;
        }

        int OnResponse(CHttpResponse* response) override
        {
            std::unique_lock<std::mutex> guard(lock);
            entered = true;
            changed.notify_all();
            changed.wait(guard, [&] { return open; });
            return response != nullptr ? 1 : 0;
        }

        CApiRecord* GetResult() override { return nullptr; }

        std::mutex lock;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
    };

    static int OnDone(void* user, CApiRequest* /*request*/)
    {
        static_cast<CBusyRequestManager*>(user)->m_answered = true;
        return 0;
    }

    CHeldCall m_call;
    std::atomic<bool> m_answered{false};
};
