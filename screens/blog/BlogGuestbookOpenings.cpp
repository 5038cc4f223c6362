/*
 * Copies a navigation argument's fields into a guestbook opening, casting the kind by number
 * without testing it; CBlogGuestbookScreen::Adopt does that.
 */
#include "screens/blog/BlogGuestbookOpenings.h"

#include "shell/BlogPostArg.h"
#include "shell/GuestbookArg.h"

SBlogGuestbookOpening BlogGuestbookOpeningOf(const CBlogPostArg& argument)
{
    return {.kind = static_cast<EBlogGuestbookKind>(argument.m_kind),
            .ownerId = argument.m_ownerId,
            .ownerName = argument.m_ownerName,
            .ownerHomeId = argument.m_ownerHomeId};
}

// Adopt uses the year and page only for the kind Page, where a year of 0 means the current one.
SBlogGuestbookOpening BlogGuestbookOpeningOf(const CGuestbookArg& argument)
{
    return {.kind = static_cast<EBlogGuestbookKind>(argument.m_kind),
            .ownerId = argument.m_ownerId,
            .ownerName = argument.m_ownerName,
            .ownerHomeId = argument.m_ownerHomeId,
            .year = argument.m_year,
            .page = argument.m_page};
}
