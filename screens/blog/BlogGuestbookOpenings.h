// The blog guestbook's opening of a navigation argument: what a notification line or a deep link
// gives (a CBlogPostArg), or a guestbook argument naming a blog's guestbook. The kinds keep their
// numbers.
#pragma once

#include "screens/blog/BlogOpenings.h"

class CBlogPostArg;
class CGuestbookArg;

SBlogGuestbookOpening BlogGuestbookOpeningOf(const CBlogPostArg& argument);
SBlogGuestbookOpening BlogGuestbookOpeningOf(const CGuestbookArg& argument);
