// The comments of photos and diary entries: both kept in a table of the same columns under
// other names, written from the same body and deleted by the same rule.
#pragma once

#include "Answer.h"
#include "CallContext.h"

namespace devservice {

struct ReplyTable
{
    const char* table;
    const char* item;   // the commented item's number; the same name in the item's row
    const char* number; // the comment's own number
    const char* parent; // the number of the comment it answers, 0 for none
};

// Writes the body's comment ("content", and "parent_no" for the comment it answers) on the
// item; false with the refusing answer when the body has no content.
bool WriteReply(CCallContext& call, const ReplyTable& replies, const CRow& item, CAnswer& refusal);

// Deletes the comment of the path's "reply" segment from the item, for the item's owner or the
// comment's writer.
CAnswer DeleteReply(CCallContext& call, const ReplyTable& replies, const CRow& item);

} // namespace devservice
