/*
 * Stores and removes comments in whichever table a ReplyTable describes, so one pair of functions
 * serves several kinds of item. The caller finds the item's row first and passes it in; that row
 * supplies the item number and the owner. Table and column names are joined into the SQL because
 * SQLite cannot bind identifiers, so they must be fixed strings of the program, while values are
 * bound.
 */
#include "BoardReplies.h"

#include <string>

namespace devservice {

bool WriteReply(CCallContext& call, const ReplyTable& replies, const CRow& item, CAnswer& refusal)
{
    CXmlBody body;
    if (!call.ReadBody(body) || body.GetText("content").empty()) {
        refusal = StatusAnswer(400, answer_text::kBadRequest);
        return false;
    }
    // Zero marks a comment that answers none. A missing, signed or overlong "parent_no" also ends
    // up here as zero instead of refusing the comment.
    long long parent = 0;
    if (!ReadNumber(body.GetText("parent_no"), parent)) {
        parent = 0;
    }
    call.GetDb().Run(
        std::string("INSERT INTO ") + replies.table + "(" + replies.item + ", " + replies.parent +
            ", writer, message, written) VALUES(?, ?, ?, ?, ?)",
        {item.Get(replies.item), parent, call.GetMember(), body.GetText("content"), call.GetStamp()});
    return true;
}

CAnswer DeleteReply(CCallContext& call, const ReplyTable& replies, const CRow& item)
{
    CDatabase& db = call.GetDb();
    // Both numbers must match, so a comment that belongs to another item gives 404 and is never
    // judged against this item's owner.
    const CRow comment = db.QueryRow(std::string("SELECT * FROM ") + replies.table + " WHERE " +
                                         replies.item + " = ? AND " + replies.number + " = ?",
                                     {item.Get(replies.item), call.GetParamNumber("reply")});
    if (comment.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    // The owner, the writer, and for a reply the writer of the comment it answers.
    const std::string parentWriter = comment.GetNumber(replies.parent) == 0
                                         ? std::string()
                                         : db.QueryRow(std::string("SELECT writer FROM ") + replies.table +
                                                           " WHERE " + replies.number + " = ?",
                                                       {comment.Get(replies.parent)})
                                               .Get("writer");
    const std::string& member = call.GetMember();
    if (member != item.Get("owner") && member != comment.Get("writer") && member != parentWriter) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    // A comment's replies go with it.
    db.Run(std::string("DELETE FROM ") + replies.table + " WHERE " + replies.number + " = ?1 OR " +
               replies.parent + " = ?1",
           {comment.Get(replies.number)});
    return DataAnswer();
}

} // namespace devservice
