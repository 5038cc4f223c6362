/*
 * Checks that a cache job keeps its own copy of the bytes it is given and carries its other values
 * along with them. The tests fill a job through its setters, then copy, move, clear or refill it
 * and read it back, so a buffer shared by two jobs or lost in a move shows up. The callbacks are
 * only stored and compared, never run. The last test turns the stored time text into a SYSTEMTIME.
 */
#include "service/api/CacheJob.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

int LookupProbe(void* owner, CCacheJob* job)
{
    return 1;
}

int DeleteProbe(void* owner)
{
    return 2;
}

TEST(CacheJob, CopiesOwnTheirBytes)
{
    int owner = 0;
    CCacheJob job;
    job.SetKey(u"vidiziv.azi/mainid");
    job.SetTableName(u"STRING_CACHE");
    job.SetUpdateTime(u"20240305150930");
    job.SetMode(CCacheJob::kLookup);
    job.SetLookupCallback(&owner, LookupProbe);
    // The zero in the middle shows that the length comes from the count passed in, not from a
    // terminator.
    BYTE bytes[] = {'a', 0, 'b'};
    job.SetData(bytes, 3);
    // Changing the caller's array after SetData must not reach the job.
    bytes[0] = 'z';
    ASSERT_EQ(3, job.GetLength());
    EXPECT_EQ('a', job.GetData()[0]);

    CCacheJob copy(job);
    CCacheJob assigned;
    assigned = job;
    // Replaces the bytes of the original only. Both copies must still hold a, 0, b with length 3,
    // which would fail if they shared its buffer.
    job.SetData(bytes, 1);
    for (const CCacheJob* other : {&copy, &assigned}) {
        EXPECT_EQ(CString(u"vidiziv.azi/mainid"), other->GetKey());
        EXPECT_EQ(CString(u"STRING_CACHE"), other->GetTableName());
        EXPECT_EQ(CString(u"20240305150930"), other->GetUpdateTimeText());
        EXPECT_EQ(CCacheJob::kLookup, other->GetMode());
        EXPECT_EQ(&owner, other->GetOwner());
        EXPECT_EQ(&LookupProbe, other->GetLookupCallback());
        ASSERT_EQ(3, other->GetLength());
        EXPECT_NE(job.GetData(), other->GetData());
        EXPECT_EQ(std::string("a\0b", 3), std::string(reinterpret_cast<const char*>(other->GetData()), 3));
    }
}

TEST(CacheJob, AMovedJobTakesEverythingWithItsBytes)
{
    int owner = 0;
    CCacheJob job;
    job.SetKey(u"vidiziv.azi/mainid");
    job.SetTableName(u"IMAGE_CACHE");
    job.SetUpdateTime(u"20240305150930");
    job.SetMode(CCacheJob::kDelete);
    job.SetDeleteCallback(&owner, DeleteProbe);
    job.SetCancelled(true);
    const BYTE bytes[] = {'a', 0, 'b'};
    job.SetData(bytes, 3);
    // Noted before the moves, since job can't be relied on to give it afterwards.
    const BYTE* held = job.GetData();

    // Move construction first, move assignment second: the same buffer has to survive both.
    CCacheJob moved(std::move(job));
    CCacheJob assigned;
    assigned = std::move(moved);
    EXPECT_EQ(CString(u"vidiziv.azi/mainid"), assigned.GetKey());
    EXPECT_EQ(CString(u"IMAGE_CACHE"), assigned.GetTableName());
    EXPECT_EQ(CString(u"20240305150930"), assigned.GetUpdateTimeText());
    EXPECT_EQ(CCacheJob::kDelete, assigned.GetMode());
    EXPECT_EQ(&owner, assigned.GetOwner());
    EXPECT_EQ(&DeleteProbe, assigned.GetDeleteCallback());
    EXPECT_TRUE(assigned.IsCancelled());
    ASSERT_EQ(3, assigned.GetLength());
    // The bytes themselves changed hands, not a copy of them.
    EXPECT_EQ(held, assigned.GetData());
    EXPECT_EQ(std::string("a\0b", 3), std::string(reinterpret_cast<const char*>(assigned.GetData()), 3));
}

TEST(CacheJob, DataIsReplacedOnlyByRealBytes)
{
    CCacheJob job;
    EXPECT_EQ(nullptr, job.GetData());
    const BYTE bytes[] = {1, 2, 3, 4};
    job.SetData(bytes, 4);
    // A null pointer is ignored whatever the length, so the 4 bytes stay. A real pointer with
    // length 0 does empty the job and leaves a null buffer.
    job.SetData(nullptr, 10);
    EXPECT_EQ(4, job.GetLength());
    job.SetData(bytes, 0);
    EXPECT_EQ(0, job.GetLength());
    EXPECT_EQ(nullptr, job.GetData());
    CCacheJob copy(job);
    EXPECT_EQ(nullptr, copy.GetData());
    EXPECT_EQ(0, copy.GetLength());
}

TEST(CacheJob, ClearEmptiesEverything)
{
    int owner = 0;
    CCacheJob job;
    const BYTE bytes[] = {1};
    job.SetKey(u"k");
    job.SetTableName(u"IMAGE_CACHE");
    job.SetUpdateTime(u"20240305150930");
    job.SetData(bytes, 1);
    job.SetMode(CCacheJob::kDelete);
    job.SetDeleteCallback(&owner, DeleteProbe);
    // Both setters write the one owner that GetOwner returns, so Clear has one owner and two
    // callbacks to drop.
    job.SetLookupCallback(&owner, LookupProbe);
    job.SetCancelled(true);
    job.Clear();
    EXPECT_TRUE(job.GetKey().IsEmpty());
    EXPECT_TRUE(job.GetTableName().IsEmpty());
    EXPECT_TRUE(job.GetUpdateTimeText().IsEmpty());
    EXPECT_EQ(0, job.GetLength());
    EXPECT_EQ(0, job.GetMode());
    EXPECT_EQ(nullptr, job.GetOwner());
    EXPECT_EQ(nullptr, job.GetLookupCallback());
    EXPECT_EQ(nullptr, job.GetDeleteCallback());
    EXPECT_FALSE(job.IsCancelled());
}

// expected is used only when read is true; a refused text is compared with the time as it was
// before the call.
struct TimeCase
{
    const WCHAR* text;
    bool read;
    SYSTEMTIME expected;
};

TEST(CacheJob, UpdateTimeReadsFourteenDigits)
{
    // Fourteen digits are read as year, month, day, hour, minute and second: 20240305150930 is 5
    // March 2024, 15:09:30. Thirteen or fifteen digits, text with separators and an empty text are
    // refused.
    const TimeCase cases[] = {
        {u"20240305150930", true, {2024, 3, 0, 5, 15, 9, 30, 0}},
        {u"20091231235959", true, {2009, 12, 0, 31, 23, 59, 59, 0}},
        {u"2024030515093", false, {}},
        {u"202403051509300", false, {}},
        {u"2024-03-05 15:0", false, {}},
        {u"", false, {}},
    };
    for (const TimeCase& item : cases) {
        SCOPED_TRACE(ToUtf8(item.text));
        CCacheJob job;
        job.SetUpdateTime(item.text);
        // Filled with ones so that a refused text can be seen to leave the caller's time
        // untouched.
        SYSTEMTIME time = {1, 1, 1, 1, 1, 1, 1, 1};
        const SYSTEMTIME before = time;
        EXPECT_EQ(item.read, job.GetUpdateTime(&time));
        const SYSTEMTIME& want = item.read ? item.expected : before;
        EXPECT_EQ(want.wYear, time.wYear);
        EXPECT_EQ(want.wMonth, time.wMonth);
        EXPECT_EQ(want.wDay, time.wDay);
        EXPECT_EQ(want.wHour, time.wHour);
        EXPECT_EQ(want.wMinute, time.wMinute);
        EXPECT_EQ(want.wSecond, time.wSecond);
    }
}

} // namespace
