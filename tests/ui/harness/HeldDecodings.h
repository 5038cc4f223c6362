// Holds every thumbnail decoding of the program's decoder on its worker until the test lets them
// go, so that a test can do what the member does (leave a picker, turn a page) while pictures are
// being decoded, and see that it never waits for them. The held decodings then run to the end as
// the decoder's own. The holder lets them go when it ends; what the workers share with it lives on
// with them.
#pragma once

#include "ui/ThumbnailDecoder.h"

#include "support/Patience.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class CHeldDecodings
{
public:
    CHeldDecodings()
    {
        CThumbnailDecoder::GetInstance()->SetDecodeFunction([state = m_state](const CString& path) {
            state->Hold();
            return CThumbnailDecoder::DecodeThumbnail(path);
        });
    }
    ~CHeldDecodings()
    {
        if (CThumbnailDecoder* decoder = CThumbnailDecoder::FindInstance()) {
            decoder->SetDecodeFunction(nullptr);
        }
        Release();
    }
    CHeldDecodings(const CHeldDecodings&) = delete;
    CHeldDecodings& operator=(const CHeldDecodings&) = delete;

    // False when fewer decodings than that were held within the patience.
    bool AwaitHeld(int count)
    {
        std::unique_lock<std::mutex> guard(m_state->lock);
        return m_state->changed.wait_for(guard, kPatience, [this, count] { return m_state->held >= count; });
    }
    int GetHeld()
    {
        std::lock_guard<std::mutex> guard(m_state->lock);
        return m_state->held;
    }
    // Runs the action on this thread while the decodings stay held. False when the action waited
    // for them: it returned only after the patience, when a watchdog let the decodings go.
    bool RunWithoutWaiting(const std::function<void()>& action)
    {
        std::atomic<bool> done{false};
        std::atomic<bool> rescued{false};
        std::thread watchdog([this, &done, &rescued] {
            if (!WaitUntil([&done] { return done.load(); })) {
                rescued = true;
                Release();
            }
        });
        action();
        done = true;
        watchdog.join();
        return !rescued;
    }
    // The held decodings go on, and the ones to come are not held.
    void Release()
    {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->open = true;
        m_state->changed.notify_all();
    }

private:
    struct SState
    {
        void Hold()
        {
            std::unique_lock<std::mutex> guard(lock);
            ++held;
            changed.notify_all();
            changed.wait(guard, [this] { return open; });
            --held;
        }

        std::mutex lock;
        std::condition_variable changed;
        int held = 0;
        bool open = false;
    };

    std::shared_ptr<SState> m_state = std::make_shared<SState>();
};
