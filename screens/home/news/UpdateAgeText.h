// The time text of a friend's update: how long ago it was posted when that was within the last
// day ("- 21분전", "- 6시간전"), else its month, day and time ("03.14 09:00").
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// writeTime is the service's "YYYY-MM-DD HH:MM"; now the local time.
CString FormatUpdateAge(const CString& writeTime, const SYSTEMTIME& now);
