/*
 * Registers the start summary's elements against three targets: counts go directly to
 * CIntroResult, birthday rows to m_birthday and request rows to m_contact. Each buffer gathers one
 * entry, which its commit appends to birthdays or contacts. The two lists do not mix, as each has
 * its own handle, buffer and commit.
 */
#include "service/xml/IntroParser.h"

#include "service/xml/IntroResult.h"

CIntroParser::CIntroParser()
{
    using R = CIntroResult;
    using B = CIntroBirthdayItem;
    using C = CIntroContactItem;
    // The handles name the buffers in the rows and commits below; a row's member pointer must
    // belong to the type of the buffer its handle names.
    const int birthday = AddEntry(&m_birthday);
    const int contact = AddEntry(&m_contact);
    AddContainer("data");
    AddNumber("update_visitbook_total_cnt", &R::update_visitbook_total_cnt);
    AddNumber("update_blog_visitbook_total_cnt", &R::update_blog_visitbook_total_cnt);
    AddNumber("update_comment_total_cnt", &R::update_comment_total_cnt);
    AddNumber("update_onedegree_total_cnt", &R::update_onedegree_total_cnt);
    // Both counts are taken as the service sends them and are not compared with the number of
    // entries appended to birthdays.
    AddNumber("birthday_ieum_total_cnt", &R::birthday_ieum_total_cnt);
    AddNumber("birthday_ieum_cnt", &R::birthday_ieum_cnt);
    AddContainer("birthday_ieum_list");
    AddText("birthday_ieum_id", &B::birthday_ieum_id, birthday);
    AddText("birthday_ieum_name", &B::birthday_ieum_name, birthday);
    AddText("birthday_ieum_r_name", &B::birthday_ieum_r_name, birthday);
    AddNumber("birthday_ieum_d_day", &B::birthday_ieum_d_day, birthday);
    AddText("birthday_ieum_door_img", &B::birthday_ieum_door_img, birthday);
    AddNumber("contact_total_cnt", &R::contact_total_cnt);
    AddNumber("contact_cnt", &R::contact_cnt);
    AddContainer("contact_list");
    AddText("contact_from_id", &C::contact_from_id, contact);
    AddText("contact_from_name", &C::contact_from_name, contact);
    AddText("contact_to_name", &C::contact_to_name, contact);
    AddText("contact_from_relationname", &C::contact_from_relationname, contact);
    AddText("contact_to_relationname", &C::contact_to_relationname, contact);
    AddNumber("contact_flag", &C::contact_flag, contact);
    AddText("contact_comment", &C::contact_comment, contact);

    // Each birthday entry is cleared once it is in the list, like every other entry, so a
    // friend whose answer lacks a field never shows the previous friend's value there.
    AddCommit("birthday_ieum_door_img",
              [this, birthday] { AppendEntry<B>(birthday, Slot<R>(kResult).birthdays); });
    // contact_comment has to be the last field of a request: a contact_flag arriving after it
    // would be stored with the following request.
    AddCommit("contact_comment", [this, contact] { AppendEntry<C>(contact, Slot<R>(kResult).contacts); });
}
