// The guestbook openings of a navigation argument: what a notification line or a deep link gives
// (a CGuestbookArg for a member's guestbook, a CBlogPostArg for a blog's), and what a screen hands
// back to a guestbook below it, as the guestbook screens take it. The kinds keep their numbers.
#pragma once

#include "screens/common/BlogOpenings.h"
#include "screens/common/KitOpenings.h"

class CBlogPostArg;
class CGuestbookArg;

SGuestbookOpening GuestbookOpeningOf(const CGuestbookArg& argument);
SBlogGuestbookOpening BlogGuestbookOpeningOf(const CBlogPostArg& argument);
// A blog guestbook opened with a guestbook argument (the blog profile's, a reopening's).
SBlogGuestbookOpening BlogGuestbookOpeningOf(const CGuestbookArg& argument);
