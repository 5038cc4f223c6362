// The platform clock's readings for the time functions.
#pragma once

#include "platform/Types.h"

namespace platform::clock {

// The monotonic count in microseconds.
ULONGLONG GetMicroseconds();
// Now, as a UTC file time (100-nanosecond units since 1601).
ULONGLONG GetUtcFileTime();
// The clock's current offset of local time from UTC, in seconds.
LONGLONG GetUtcOffsetSeconds();

} // namespace platform::clock
