// The program's thumbnail decoder: a thumbnail reaches its control through the hand-over timer,
// once; a job withdrawn while it waits is never decoded, one withdrawn while it is decoded stops
// its decoding, and neither tells its control anything afterwards; the workers decode ahead of the
// member (their decodings give way to a picture shown); at most kWorkerCount decodings run at once
// however many jobs wait.
#include "PhotoGridFixture.h"

#include "ui/ControlTimers.h"
#include "ui/ThumbnailDecoder.h"
#include "ui/harness/HeldDecodings.h"

#include "platform/ImageDecodeScope.h"
#include "platform/Utf8.h"

#include "support/Patience.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A control that keeps the thumbnails its job hands it.
class CThumbnailTaker : public CControl
{
public:
    void OnTimer(UINT id) override
    {
        std::unique_ptr<CImage> thumbnail;
        if (m_job && CThumbnailDecoder::TakeResult(*m_job, id, thumbnail)) {
            ++m_taken;
            m_thumbnail = std::move(thumbnail);
        }
    }

    CThumbnailDecoder::JobPtr m_job;
    std::unique_ptr<CImage> m_thumbnail;
    int m_taken = 0;
};

class ThumbnailDecoderThreads : public CPhotoGridTest
{
protected:
    static constexpr UINT kTimerBase = 40;

    CThumbnailDecoder::JobPtr Enqueue(const std::string& name, CThumbnailTaker& taker)
    {
        taker.m_job = CThumbnailDecoder::GetInstance()->Enqueue(Phone(u"\\") + CString(Wide(name).c_str()),
                                                                &taker, kTimerBase);
        return taker.m_job;
    }
    static std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }
    bool WaitUntilIdle()
    {
        CThumbnailDecoder* decoder = CThumbnailDecoder::GetInstance();
        return WaitUntil(
            [decoder] { return decoder->GetWaitingCount() == 0 && decoder->GetDecodingCount() == 0; });
    }
    // Lets due hand-over timers run.
    void RunTimers()
    {
        m_driver.AdvanceClock(CThumbnailDecoder::kHandOverMilliseconds);
        m_driver.PumpUntilIdle();
    }
};

TEST_F(ThumbnailDecoderThreads, TheThumbnailReachesItsControlOnceThroughTheTimer)
{
    Write("wide.jpg", 640, 480);
    m_root.WriteHostFile(std::string(photofolder::kCameraFolder) + "/broken.jpg", "not a picture");
    const std::size_t timersBefore = GetControlTimerCount();
    CThumbnailTaker wide;
    CThumbnailTaker broken;
    Enqueue("wide.jpg", wide);
    Enqueue("broken.jpg", broken);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(GetControlTimerCount(), timersBefore + 2);
    // Another id is not the job's.
    wide.OnTimer(kTimerBase + 100);
    EXPECT_EQ(wide.m_taken, 0);
    RunTimers();
    EXPECT_EQ(wide.m_taken, 1);
    ASSERT_NE(wide.m_thumbnail, nullptr);
    SIZE size{};
    wide.m_thumbnail->GetSize(&size);
    EXPECT_EQ(size.cx, 138);
    EXPECT_EQ(size.cy, 103);
    EXPECT_EQ(broken.m_taken, 1);
    EXPECT_EQ(broken.m_thumbnail, nullptr);
    EXPECT_EQ(GetControlTimerCount(), timersBefore);
    RunTimers();
    EXPECT_EQ(wide.m_taken, 1);
}

TEST_F(ThumbnailDecoderThreads, WithdrawnJobsAreNeverDecodedOrThrownAwayAndTellNothing)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}) {
        Write(name, 320, 240);
    }
    const std::size_t timersBefore = GetControlTimerCount();
    std::vector<std::u16string> decoded;
    std::mutex decodedLock;
    auto held = std::make_unique<CHeldDecodings>();
    CThumbnailTaker takers[5];
    const char* names[] = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
    for (int i = 0; i < 5; ++i) {
        Enqueue(names[i], takers[i]);
    }
    // Two are being decoded, three wait: a and c withdrawn while decoded, d while waiting.
    ASSERT_TRUE(held->AwaitHeld(CThumbnailDecoder::kWorkerCount));
    CThumbnailDecoder* decoder = CThumbnailDecoder::GetInstance();
    EXPECT_EQ(decoder->GetDecodingCount(), CThumbnailDecoder::kWorkerCount);
    EXPECT_EQ(decoder->GetWaitingCount(), 3);
    EXPECT_TRUE(held->RunWithoutWaiting([&] {
        CThumbnailDecoder::Withdraw(takers[0].m_job);
        CThumbnailDecoder::Withdraw(takers[3].m_job);
    }));
    EXPECT_EQ(decoder->GetWaitingCount(), 2);
    // What is decoded from now on is counted.
    decoder->SetDecodeFunction([&decoded, &decodedLock](const CString& path) {
        std::lock_guard<std::mutex> guard(decodedLock);
        decoded.push_back(path.Str());
        return CThumbnailDecoder::DecodeThumbnail(path);
    });
    held->Release();
    ASSERT_TRUE(WaitUntilIdle());
    CThumbnailDecoder::Withdraw(takers[2].m_job); // decoded, its timer started, not yet taken
    RunTimers();
    held.reset();

    // The two workers may end them in either order.
    std::sort(decoded.begin(), decoded.end());
    EXPECT_EQ(decoded, (std::vector<std::u16string>{Phone(u"\\c.jpg").Str(), Phone(u"\\e.jpg").Str()}));
    const int taken[] = {0, 1, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(takers[i].m_taken, taken[i]) << names[i];
    }
    EXPECT_EQ(GetControlTimerCount(), timersBefore);
}

// A withdrawal reaches the decoding under way on its worker: the photo withdrawn while its decoding
// had begun gives no thumbnail (its decoding stopped), the other one its thumbnail; both were
// decoded as made ahead of the member.
TEST_F(ThumbnailDecoderThreads, AWithdrawalStopsTheDecodingUnderWayOfADecodingMadeAhead)
{
    Write("kept.jpg", 640, 480);
    Write("left.jpg", 640, 480);
    struct SDecodings
    {
        std::mutex lock;
        std::condition_variable changed;
        int started = 0;
        bool goOn = false;
        std::map<std::u16string, bool> gaveThumbnail;
        std::map<std::u16string, platform::EDecodeUrgency> urgency;
    };
    auto decodings = std::make_shared<SDecodings>();
    CThumbnailDecoder* decoder = CThumbnailDecoder::GetInstance();
    decoder->SetDecodeFunction([decodings](const CString& path) {
        {
            std::unique_lock<std::mutex> guard(decodings->lock);
            ++decodings->started;
            decodings->changed.notify_all();
            decodings->changed.wait(guard, [&decodings] { return decodings->goOn; });
        }
        std::unique_ptr<CImage> thumbnail = CThumbnailDecoder::DecodeThumbnail(path);
        std::lock_guard<std::mutex> guard(decodings->lock);
        decodings->gaveThumbnail[path.Str()] = thumbnail != nullptr;
        decodings->urgency[path.Str()] = platform::CImageDecodeScope::GetUrgency();
        return thumbnail;
    });
    CThumbnailTaker kept;
    CThumbnailTaker left;
    Enqueue("kept.jpg", kept);
    Enqueue("left.jpg", left);
    {
        std::unique_lock<std::mutex> guard(decodings->lock);
        ASSERT_TRUE(
            decodings->changed.wait_for(guard, kPatience, [&decodings] { return decodings->started == 2; }));
    }
    CThumbnailDecoder::Withdraw(left.m_job);
    {
        std::lock_guard<std::mutex> guard(decodings->lock);
        decodings->goOn = true;
        decodings->changed.notify_all();
    }
    ASSERT_TRUE(WaitUntilIdle());
    RunTimers();
    decoder->SetDecodeFunction(nullptr);

    std::lock_guard<std::mutex> guard(decodings->lock);
    EXPECT_EQ(decodings->gaveThumbnail,
              (std::map<std::u16string, bool>{{Phone(u"\\kept.jpg").Str(), true},
                                              {Phone(u"\\left.jpg").Str(), false}}));
    for (const auto& [path, urgency] : decodings->urgency) {
        EXPECT_EQ(urgency, platform::EDecodeUrgency::Ahead) << platform::utf8::FromWideLossy(path);
    }
    EXPECT_EQ(kept.m_taken, 1);
    EXPECT_NE(kept.m_thumbnail, nullptr);
    EXPECT_EQ(left.m_taken, 0);
}

TEST_F(ThumbnailDecoderThreads, AtMostTheWorkersDecodeWhateverTheQueue)
{
    constexpr int kJobs = 40;
    for (int i = 1; i <= kJobs; ++i) {
        Write(photofolder::NumberedName(i), 64, 48);
    }
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    CThumbnailDecoder::GetInstance()->SetDecodeFunction([&running, &most](const CString& path) {
        const int now = ++running;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        std::unique_ptr<CImage> thumbnail = CThumbnailDecoder::DecodeThumbnail(path);
        --running;
        return thumbnail;
    });
    std::vector<std::unique_ptr<CThumbnailTaker>> takers;
    for (int i = 1; i <= kJobs; ++i) {
        takers.push_back(std::make_unique<CThumbnailTaker>());
        Enqueue(photofolder::NumberedName(i), *takers.back());
    }
    ASSERT_TRUE(WaitUntilIdle());
    RunTimers();
    EXPECT_LE(most.load(), CThumbnailDecoder::kWorkerCount);
    for (const auto& taker : takers) {
        EXPECT_EQ(taker->m_taken, 1);
        EXPECT_NE(taker->m_thumbnail, nullptr);
    }
    CThumbnailDecoder::GetInstance()->SetDecodeFunction(nullptr);
}

} // namespace
