/*
 * Reads a photo and its comments in a single pass: photo fields go directly to CPhotoItemResult,
 * comment fields to m_comment, which a commit appends to comments. The element w_name occurs for
 * both, so its row is a function that decides by m_firstWriter.
 */
#include "service/xml/PhotoItemParser.h"

#include "service/xml/PhotoItemResult.h"

CPhotoItemParser::CPhotoItemParser()
{
    using R = CPhotoItemResult;
    using C = CPhotoCommentItem;
    DropUnknownText();
    const int comment = AddEntry(&m_comment);
    AddContainer("data");
    AddText("board_nm", &R::board_nm);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("page_no", &R::page_no);
    AddNumber("tot_coms", &R::tot_coms);
    AddNumber("photoreplycnt", &R::photoreplycnt);
    AddText("bo_title", &R::bo_title);
    AddText("bo_more", &R::bo_more);
    AddText("bo_msg", &R::bo_msg);
    // The element name alone does not tell whose name it is, so position decides: of three w_name
    // texts A, B and C, A goes to the photo, B and C to comments.
    AddRow("w_name", [this](const CString& text) {
        if (m_firstWriter) {
            Slot<R>(kResult).w_name = text;
            m_firstWriter = false;
        } else {
            // This is the same object the comment rows fill through their handle, so the name is
            // appended together with their values.
            m_comment.w_name = text;
        }
    });
    AddText("w_time", &R::w_time);
    AddNumber("bo_n_no", &R::bo_n_no);
    AddNumber("bo_p_no", &R::bo_p_no);
    AddText("narration_flag", &R::narration_flag);
    AddText("img_url", &R::img_url);
    AddText("img_main", &R::img_main);
    AddText("level_id", &R::level_id);
    AddText("scrap_bopen", &R::scrap_bopen);
    AddText("img_format", &R::img_format);
    AddText("source_yn", &R::source_yn);
    AddText("source_id", &R::source_id);
    AddText("source_title", &R::source_title);
    AddText("source_type", &R::source_type);
    AddContainer("com");
    AddText("voice_flag", &C::voice_flag, comment);
    AddNumber("com_no", &C::com_no, comment);
    AddText("com_msg", &C::com_msg, comment);
    AddText("w_id", &C::w_id, comment);
    AddText("openscrap_yn", &R::openscrap_yn);
    AddContainer("board_no");

    // A comment's w_name, com_no and com_msg must end before its w_id, or they would be stored
    // with the next comment.
    AddCommit("w_id", [this, comment] { AppendEntry<C>(comment, Slot<R>(kResult).comments); });
}

// Without the reset the flag would stay false after the first answer, and the next photo's writer
// would go to m_comment.
void CPhotoItemParser::OnBeginDocument()
{
    CXmlResponseParser::OnBeginDocument();
    // Every answer names its photo's writer first, also when this parser reads a second one.
    m_firstWriter = true;
}
