// The budget of the decodings that hold a whole picture's coefficients: one claim holds it at a
// time, in the order the claims asked, those to be shown before those made ahead; a claim to be
// shown asks one made ahead that holds it to give way, and such a decoding stops, gives its turn
// and starts again behind it; a withdrawn waiter leaves the queue at once. Each test uses the
// process's budget, as every decoding does, and leaves it empty.
#include "imaging/CoefficientBudget.h"
#include "imaging/ImageDecoder.h"
#include "imaging/ImagingFactory.h"
#include "imaging/JpegCodec.h"

#include "ImageFixtures.h"

#include "platform/ComPtr.h"
#include "platform/ImageDecodeScope.h"
#include "platform/Imaging.h"

#include "support/Patience.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::CCoefficientBudget;
using platform::EDecodeUrgency;

// A gate a thread waits at until another opens it: false when it was not opened within the
// patience.
class CGate
{
public:
    void Open()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_open = true;
        m_changed.notify_all();
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_changed.wait_for(guard, kPatience, [this] { return m_open; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_open = false;
};

// The names of the claims in the order they took the budget.
class CTakings
{
public:
    void Add(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_names.push_back(name);
    }
    std::vector<std::string> Get()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_names;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_names;
};

// A claim taken on a thread of its own, held until its gate opens: what a decoding on another
// thread does with its turn.
class CClaimOnThread
{
public:
    CClaimOnThread(std::string name, EDecodeUrgency urgency, CTakings& takings,
                   const platform::CDecodeWithdrawal* withdrawal = nullptr)
        : m_claim(urgency, withdrawal)
    {
        m_thread = std::thread([this, name = std::move(name), &takings] {
            CCoefficientBudget& budget = CCoefficientBudget::GetShared();
            m_took = budget.Take(m_claim);
            if (m_took) {
                takings.Add(name);
                m_release.Wait();
                budget.Give(m_claim);
            }
        });
    }
    ~CClaimOnThread()
    {
        m_release.Open();
        m_thread.join();
    }
    void Release() { m_release.Open(); }
    // Joins the thread: whether the claim took its turn.
    bool End()
    {
        m_release.Open();
        m_thread.join();
        m_thread = std::thread([] {});
        return m_took;
    }
    const CCoefficientBudget::CClaim& GetClaim() const { return m_claim; }

private:
    CCoefficientBudget::CClaim m_claim;
    CGate m_release;
    bool m_took = false; // read after End's join
    std::thread m_thread;
};

class CoefficientBudgetThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_budget.GetHolderCount(), 0);
        ASSERT_EQ(m_budget.GetWaitingCount(), 0);
    }
    void TearDown() override
    {
        EXPECT_EQ(m_budget.GetHolderCount(), 0);
        EXPECT_EQ(m_budget.GetWaitingCount(), 0);
    }
    bool AwaitWaiting(int count)
    {
        return WaitUntil([this, count] { return m_budget.GetWaitingCount() == count; });
    }
    bool AwaitTakings(std::size_t count)
    {
        return WaitUntil([this, count] { return m_takings.Get().size() == count; });
    }

    CCoefficientBudget& m_budget = CCoefficientBudget::GetShared();
    CTakings m_takings;
};

TEST_F(CoefficientBudgetThreads, OneClaimHoldsItAtATimeInTheOrderTheyAsked)
{
    CCoefficientBudget::CClaim first(EDecodeUrgency::Ahead, nullptr);
    ASSERT_TRUE(m_budget.Take(first));
    CClaimOnThread second("second", EDecodeUrgency::Ahead, m_takings);
    ASSERT_TRUE(AwaitWaiting(1));
    CClaimOnThread third("third", EDecodeUrgency::Ahead, m_takings);
    ASSERT_TRUE(AwaitWaiting(2));
    EXPECT_EQ(m_budget.GetHolderCount(), 1);
    EXPECT_FALSE(first.WasAskedToGiveWay());

    m_budget.Give(first);
    ASSERT_TRUE(AwaitTakings(1));
    EXPECT_EQ(m_takings.Get(), std::vector<std::string>{"second"});
    EXPECT_EQ(m_budget.GetHolderCount(), 1);
    EXPECT_EQ(m_budget.GetWaitingCount(), 1);
    second.Release();
    ASSERT_TRUE(AwaitTakings(2));
    EXPECT_EQ(m_takings.Get(), (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(m_budget.GetWaitingCount(), 0);
    EXPECT_TRUE(second.End());
    EXPECT_TRUE(third.End());
}

// Made ahead, the holder is asked to give way when one to be shown asks, and the one to be shown
// goes before those made ahead that asked earlier; one to be shown is never asked to give way.
TEST_F(CoefficientBudgetThreads, OneToBeShownGoesFirstAndAsksOneMadeAheadToGiveWay)
{
    CCoefficientBudget::CClaim thumbnail(EDecodeUrgency::Ahead, nullptr);
    ASSERT_TRUE(m_budget.Take(thumbnail));
    CClaimOnThread nextThumbnail("next thumbnail", EDecodeUrgency::Ahead, m_takings);
    ASSERT_TRUE(AwaitWaiting(1));
    EXPECT_FALSE(thumbnail.WasAskedToGiveWay());
    CClaimOnThread preview("preview", EDecodeUrgency::Shown, m_takings);
    ASSERT_TRUE(AwaitWaiting(2));
    EXPECT_TRUE(thumbnail.WasAskedToGiveWay());
    EXPECT_TRUE(thumbnail.MustStop());
    EXPECT_FALSE(nextThumbnail.GetClaim().WasAskedToGiveWay());
    CClaimOnThread secondPreview("second preview", EDecodeUrgency::Shown, m_takings);
    ASSERT_TRUE(AwaitWaiting(3));

    m_budget.Give(thumbnail);
    ASSERT_TRUE(AwaitTakings(1));
    preview.Release();
    ASSERT_TRUE(AwaitTakings(2));
    EXPECT_FALSE(preview.GetClaim().WasAskedToGiveWay());
    secondPreview.Release();
    ASSERT_TRUE(AwaitTakings(3));
    EXPECT_EQ(m_takings.Get(), (std::vector<std::string>{"preview", "second preview", "next thumbnail"}));
    EXPECT_TRUE(preview.End());
    EXPECT_TRUE(secondPreview.End());
    EXPECT_TRUE(nextThumbnail.End());
}

// A claim withdrawn while it waits leaves the queue at once, without its turn, and the one behind
// it takes the turn when it comes; a claim withdrawn before it asks never waits.
TEST_F(CoefficientBudgetThreads, AWithdrawnWaiterLeavesTheQueueAtOnce)
{
    CCoefficientBudget::CClaim holder(EDecodeUrgency::Shown, nullptr);
    ASSERT_TRUE(m_budget.Take(holder));
    platform::CDecodeWithdrawal withdrawal;
    CClaimOnThread withdrawn("withdrawn", EDecodeUrgency::Ahead, m_takings, &withdrawal);
    ASSERT_TRUE(AwaitWaiting(1));
    CClaimOnThread behind("behind", EDecodeUrgency::Ahead, m_takings);
    ASSERT_TRUE(AwaitWaiting(2));

    withdrawal.Withdraw();
    EXPECT_FALSE(withdrawn.End());
    EXPECT_EQ(m_budget.GetWaitingCount(), 1);
    EXPECT_EQ(m_budget.GetHolderCount(), 1);

    CCoefficientBudget::CClaim late(EDecodeUrgency::Ahead, &withdrawal);
    EXPECT_FALSE(m_budget.Take(late));
    EXPECT_EQ(m_budget.GetWaitingCount(), 1);

    m_budget.Give(holder);
    ASSERT_TRUE(AwaitTakings(1));
    EXPECT_EQ(m_takings.Get(), std::vector<std::string>{"behind"});
    EXPECT_TRUE(behind.End());
}

// A progressive decoding made ahead that holds the turn stops at its next row or scan when a
// decoding to be shown asks for it, having read a part of its file only; it starts again at once,
// waits behind the shown one, and decodes the picture whole once that one is done.
TEST_F(CoefficientBudgetThreads, ADecodingMadeAheadGivesWayAndStartsAgainBehindTheShownOne)
{
    fixtures::JpegSource source = fixtures::DetailedJpegSource(640, 480);
    source.progressive = true;
    const fixtures::Bytes progressive = fixtures::WriteJpeg(source);
    platform::CPicture expected;
    ASSERT_TRUE(platform::DecodeJpegScaled(progressive.data(), progressive.size(), 80, 60, &expected));

    CGate midway;      // the first attempt has read a third of the file, holding the turn
    CGate goOn;        // it may read on
    CGate secondAsked; // the second attempt reads its first block
    std::vector<std::size_t> readByAttempt;
    platform::CPicture decoded;
    platform::ImageDecodeReport report;
    bool succeeded = false;
    std::thread ahead;
    // However the test ends, the thread reads on and is joined.
    const std::shared_ptr<void> joinAhead(nullptr, [&](void*) {
        goOn.Open();
        if (ahead.joinable()) {
            ahead.join();
        }
    });
    ahead = std::thread([&] {
        const platform::CImageDecodeScope scope(EDecodeUrgency::Ahead, nullptr);
        succeeded = platform::DecodeTakingTurns(
            [&](platform::ImageDecodeReport* attempt) {
                const bool first = readByAttempt.empty();
                fixtures::SChunkReader reader{&progressive, 1024, [&](const fixtures::SChunkReader& read) {
                                                  if (first && read.at >= read.bytes->size() / 3 &&
                                                      read.at - read.chunk < read.bytes->size() / 3) {
                                                      midway.Open();
                                                      goOn.Wait();
                                                  }
                                                  if (!first && read.calls == 1) {
                                                      secondAsked.Open();
                                                  }
                                              }};
                const bool done =
                    platform::DecodeJpegScaledFrom(reader.AsReader(), 80, 60, &decoded, attempt);
                readByAttempt.push_back(reader.at);
                return done;
            },
            &report);
    });
    ASSERT_TRUE(midway.Wait());
    EXPECT_EQ(m_budget.GetHolderCount(), 1);
    CClaimOnThread preview("preview", EDecodeUrgency::Shown, m_takings);
    ASSERT_TRUE(AwaitWaiting(1));
    goOn.Open();
    ASSERT_TRUE(AwaitTakings(1));
    // The second attempt starts, reads its header and waits for its turn behind the preview.
    ASSERT_TRUE(secondAsked.Wait());
    ASSERT_TRUE(AwaitWaiting(1));
    EXPECT_EQ(m_budget.GetHolderCount(), 1);
    preview.Release();
    EXPECT_TRUE(preview.End());
    ahead.join();

    ASSERT_TRUE(succeeded);
    EXPECT_FALSE(report.gaveWay);
    ASSERT_EQ(readByAttempt.size(), 2u);
    EXPECT_LT(readByAttempt[0], progressive.size() / 2);
    EXPECT_EQ(readByAttempt[1], progressive.size());
    EXPECT_EQ(fixtures::PixelsOf(decoded), fixtures::PixelsOf(expected));
}

// Through the Imaging API: a thumbnail decoded ahead on a thread waits while a picture to be
// shown holds the turn, and is made once the turn is given; one withdrawn while it waits fails at
// once, with the turn still held.
TEST_F(CoefficientBudgetThreads, AThumbnailMadeAheadWaitsForItsTurnAndAWithdrawnOneFailsAtOnce)
{
    fixtures::JpegSource source = fixtures::DetailedJpegSource(320, 240);
    source.progressive = true;
    const fixtures::Bytes progressive = fixtures::WriteJpeg(source);
    CComPtr<IImagingFactory> factory;
    ASSERT_TRUE(
        SUCCEEDED(platform::CreateImagingFactory(IID_IImagingFactory, reinterpret_cast<void**>(&factory))));
    // One image for each thread, as an image is used by one thread at a time.
    CComPtr<IImage> images[2];
    for (CComPtr<IImage>& image : images) {
        ASSERT_TRUE(SUCCEEDED(factory->CreateImageFromBuffer(
            progressive.data(), static_cast<UINT>(progressive.size()), BufferDisposalFlagNone, &image)));
    }

    CCoefficientBudget::CClaim shown(EDecodeUrgency::Shown, nullptr);
    ASSERT_TRUE(m_budget.Take(shown));
    HRESULT waitedResult = E_FAIL;
    SIZE waitedSize{};
    std::thread waiting([&] {
        const platform::CImageDecodeScope scope(EDecodeUrgency::Ahead, nullptr);
        CComPtr<IImage> thumbnail;
        waitedResult = images[0]->GetThumbnail(40, 30, &thumbnail);
        ImageInfo info{};
        if (SUCCEEDED(waitedResult) && SUCCEEDED(thumbnail->GetImageInfo(&info))) {
            waitedSize = SIZE{static_cast<LONG>(info.Width), static_cast<LONG>(info.Height)};
        }
    });
    ASSERT_TRUE(AwaitWaiting(1));
    platform::CDecodeWithdrawal withdrawal;
    HRESULT withdrawnResult = S_OK;
    std::thread withdrawn([&] {
        const platform::CImageDecodeScope scope(EDecodeUrgency::Ahead, &withdrawal);
        CComPtr<IImage> thumbnail;
        withdrawnResult = images[1]->GetThumbnail(40, 30, &thumbnail);
    });
    ASSERT_TRUE(AwaitWaiting(2));
    withdrawal.Withdraw();
    withdrawn.join();
    EXPECT_TRUE(FAILED(withdrawnResult));
    EXPECT_EQ(m_budget.GetWaitingCount(), 1);

    m_budget.Give(shown);
    waiting.join();
    EXPECT_TRUE(SUCCEEDED(waitedResult));
    EXPECT_EQ(waitedSize.cx, 40);
    EXPECT_EQ(waitedSize.cy, 30);
}

} // namespace
