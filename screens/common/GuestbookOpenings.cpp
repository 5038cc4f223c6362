/*
 * Copies a navigation argument field by field into a new opening.
 */
#include "screens/common/GuestbookOpenings.h"
#include "screens/common/KitOpenings.h"

#include "shell/GuestbookArg.h"

SGuestbookOpening GuestbookOpeningOf(const CGuestbookArg& argument)
{
    // The filter and delete mode are not named here, so they keep AllEntries and false; an m_kind
    // of 13 becomes Page.
    return {.kind = static_cast<EGuestbookKind>(argument.m_kind),
            .ownerId = argument.m_ownerId,
            .ownerName = argument.m_ownerName,
            .year = argument.m_year,
            .page = argument.m_page,
            .writeAtOnce = argument.m_writeAtOnce != 0,
            .homeData = argument.m_homeData};
}
