/*
 * Maps one diary entry onto a single result record, with no working entry and no commit, so
 * nothing here adds to the record's comments list.
 */
#include "service/xml/DiaryItemParser.h"

#include "service/xml/DiaryItemResult.h"

CDiaryItemParser::CDiaryItemParser()
{
    using R = CDiaryItemResult;
    AddContainer("data");
    AddText("folder_nm", &R::folder_nm);
    AddText("diary_seq", &R::diary_seq);
    AddText("diary_writer_id", &R::diary_writer_id);
    AddText("diary_writer_nm", &R::diary_writer_nm);
    AddText("diary_write_date", &R::diary_write_date);
    AddText("diary_weather_cd", &R::diary_weather_cd);
    AddText("diary_face_cd", &R::diary_face_cd);
    AddText("diary_date", &R::diary_date);
    AddText("diary_message", &R::diary_message);
    // The one value bound as a number; the codes, dates and neighbour numbers around it stay
    // texts.
    AddNumber("reply_cnt", &R::reply_cnt);
    AddText("prev_seq", &R::prev_seq);
    AddText("next_seq", &R::next_seq);
    AddText("diray_more", &R::diray_more);
    AddText("diary_bopen", &R::diary_bopen);
    // These names are registered without a field, so a comment's texts have no place in the record
    // to go to.
    AddContainer("diary_comment");
    AddContainer("diary_reply_seq");
    AddContainer("diary_reply_date");
    AddContainer("diary_reply_id");
    AddContainer("diary_reply_nm");
    AddContainer("diary_reply_message");
}
