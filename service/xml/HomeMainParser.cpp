/*
 * Reads a home page's main data in one pass into three targets: the result for single values,
 * m_story for a photo story and m_news for an update. Each working record has its own slot and its
 * own closing element, so stories and news build up independently. Both lists grow by one entry
 * per closing element and take no length from the counts in the answer.
 */
#include "service/xml/HomeMainParser.h"

#include "service/xml/HomeMainResult.h"

CHomeMainParser::CHomeMainParser()
{
    using R = CHomeMainResult;
    const int story = AddEntry(&m_story);
    const int news = AddEntry(&m_news);
    AddContainer("data");
    AddText("hp_title", &R::hp_title);
    AddText("door_img", &R::door_img);
    AddText("propyl_type", &R::propyl_type);
    AddNumber("to_visit", &R::to_visit);
    AddNumber("tot_visit", &R::tot_visit);
    AddText("ma_name", &R::ma_name);
    AddText("ma_com", &R::ma_com);
    AddFlag("visit_bopen", &R::visit_bopen);
    AddFlag("photo_bopen", &R::photo_bopen);
    AddFlag("diary_bopen", &R::diary_bopen);
    AddNumber("new_photo_cnt", &R::new_photo_cnt);
    AddNumber("new_visitbook_cnt", &R::new_visitbook_cnt);
    AddNumber("new_diary_cnt", &R::new_diary_cnt);
    AddNumber("total_photo_cnt", &R::total_photo_cnt);
    AddNumber("total_visitbook_cnt", &R::total_visitbook_cnt);
    AddNumber("total_diary_cnt", &R::total_diary_cnt);
    AddFlag("photo_story_bopen", &R::photo_story_bopen);
    AddNumber("photo_story_type", &R::photo_story_type);
    // Only stored: two "photo_story_seq" ends give two stories even if this says 5.
    AddNumber("photo_story_cnt", &R::photo_story_cnt);
    AddText("photo_story_img", &CHomeStoryItem::photo_story_img, story);
    AddText("photo_story_board_type", &CHomeStoryItem::photo_story_board_type, story);
    AddText("photo_story_seq", &CHomeStoryItem::photo_story_seq, story);
    AddNumber("update_news_cnt", &R::update_news_cnt);
    AddText("update_news_seq", &CHomeNewsItem::update_news_seq, news);
    // Converts the element's text to a board kind number, where the fields around it keep theirs
    // as texts.
    AddBoardKind("update_news_type", &CHomeNewsItem::update_news_type, news);
    AddText("update_news_folder_no", &CHomeNewsItem::update_news_folder_no, news);
    AddText("update_news_title", &CHomeNewsItem::update_news_title, news);

    // The sequence is the last of the three story fields bound, so the image and board type read
    // before it are appended with it.
    AddCommit("photo_story_seq",
              [this, story] { AppendEntry<CHomeStoryItem>(story, Slot<R>(kResult).stories); });
    // The title plays the same part for news: a sequence, type or folder number arriving after it
    // would miss this update.
    AddCommit("update_news_title", [this, news] { AppendEntry<CHomeNewsItem>(news, Slot<R>(kResult).news); });
}
