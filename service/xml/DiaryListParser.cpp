/*
 * Sends the paging values to the result and an entry's fields to the working entry m_entry, which
 * is appended to the result's list once per entry.
 */
#include "service/xml/DiaryListParser.h"

#include "service/xml/DiaryListResult.h"

CDiaryListParser::CDiaryListParser()
{
    using R = CDiaryListResult;
    using E = CDiaryListItem;
    const int entry = AddEntry(&m_entry);
    AddContainer("data");
    AddNumber("tot_cnt", &R::tot_cnt);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("now_cnt", &R::now_cnt);
    AddContainer("diary_content");
    AddText("diary_seq", &E::diary_seq, entry);
    AddText("diary_date", &E::diary_date, entry);
    AddText("diary_write_dt", &E::diary_write_dt, entry);
    AddText("diary_message", &E::diary_message, entry);
    AddNumber("diary_reply_cnt", &E::diary_reply_cnt, entry);
    AddNumber("diary_folder_no", &E::diary_folder_no, entry);
    AddNumber("diary_face_cd", &E::diary_face_cd, entry);
    AddNumber("diary_weather_cd", &E::diary_weather_cd, entry);
    AddText("diary_message2", &E::diary_message2, entry);
    // The commit hangs on the last field bound for an entry, not on "diary_content"; a field
    // element arriving later would miss the entry just appended.
    AddCommit("diary_message2", [this, entry] { AppendEntry<E>(entry, Slot<R>(kResult).entries); });
}
