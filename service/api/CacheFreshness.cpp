/*
 * Converts both calendar times to 100-nanosecond ticks and accepts the stored one while its age
 * stays within the lifetime.
 */
#include "service/api/CacheFreshness.h"

#include "platform/Time.h"

namespace {

constexpr long long kTicksPerSecond = 10000000;

bool ToTicks(const SYSTEMTIME& time, long long& ticks)
{
    FILETIME file;
    if (!SystemTimeToFileTime(&time, &file)) {
        return false;
    }
    ticks = static_cast<long long>((static_cast<unsigned long long>(file.dwHighDateTime) << 32) |
                                   file.dwLowDateTime);
    return true;
}

} // namespace

bool IsCachedTextFresh(const SYSTEMTIME& stored, const SYSTEMTIME& now)
{
    long long storedTicks = 0;
    long long nowTicks = 0;
    if (!ToTicks(stored, storedTicks) || !ToTicks(now, nowTicks)) {
        return false;
    }
    const long long age = nowTicks - storedTicks;
    // Stored at 23:59:30 and read at 00:00:15 the next day, a row is 450000000 ticks old, under
    // the limit of 600000000; at exactly 60 seconds it is stale.
    return age >= 0 && age < kCachedTextLifetimeSeconds * kTicksPerSecond;
}
