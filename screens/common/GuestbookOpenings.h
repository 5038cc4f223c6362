// The guestbook's opening of a navigation argument: what a notification line or a deep link gives
// (a CGuestbookArg), as the guestbook screen takes it. The kinds keep their numbers.
#pragma once

#include "screens/common/KitOpenings.h"

class CGuestbookArg;

SGuestbookOpening GuestbookOpeningOf(const CGuestbookArg& argument);
