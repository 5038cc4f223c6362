/*
 * Sends the paging numbers to the result and a friend's fields to the working record m_entry,
 * which is appended once per friend.
 */
#include "service/xml/IeumBirthdayParser.h"

#include "service/xml/IeumBirthdayResult.h"

CIeumBirthdayParser::CIeumBirthdayParser()
{
    using R = CIeumBirthdayResult;
    using E = CIeumBirthdayItem;
    const int entry = AddEntry(&m_entry);
    AddContainer("data");
    AddContainer("birthday");
    AddNumber("tot_num", &R::tot_num);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("p_page", &R::p_page);
    AddNumber("p_num", &R::p_num);
    AddText("ie_id", &E::ie_id, entry);
    AddText("ie_name", &E::ie_name, entry);
    AddText("birthday_limit", &E::birthday_limit, entry);
    AddText("birthday_real", &E::birthday_real, entry);
    AddText("solar", &E::solar, entry);
    AddText("relationname", &E::relationname, entry);
    AddText("door_img", &E::door_img, entry);
    // The commit hangs on the enclosing element, so the order of the fields inside it does not
    // matter. An answer without "birthday" appends nothing.
    AddCommit("birthday", [this, entry] { AppendEntry<E>(entry, Slot<R>(kResult).birthdays); });
}
