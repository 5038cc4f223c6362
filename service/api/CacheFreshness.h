// How long a cached text answer may be used: a row stored less than a minute ago, by the whole
// local date and time, so across an hour or midnight alike. A row whose time lies ahead of the
// clock (the clock was set back) or cannot be read is not used. Pictures are used at any age.
#pragma once

#include "platform/Types.h"

constexpr int kCachedTextLifetimeSeconds = 60;

bool IsCachedTextFresh(const SYSTEMTIME& stored, const SYSTEMTIME& now);
