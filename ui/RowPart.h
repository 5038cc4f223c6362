// The part of a list row a tap landed on, as a row's typed callback hands it to its owner.
#pragma once

enum class ERowPart
{
    Row,      // the button over the row or its header: the writer
    Reply,    // the reply button
    Second,   // the second button
    CheckBox, // the delete check box
};

// The children of an entry row (a comment's, a guestbook entry's) that report a tap, by id.
inline constexpr int kEntryRowButtonId = 3;
inline constexpr int kEntryReplyButtonId = 4;
inline constexpr int kEntrySecondButtonId = 5;
inline constexpr int kEntryCheckBoxId = 6;

// The part of an entry row a child of that id is; false for a child that is none of them.
inline bool ReadEntryRowPart(int childId, ERowPart* part)
{
    switch (childId) {
    case kEntryRowButtonId:
        *part = ERowPart::Row;
        return true;
    case kEntryReplyButtonId:
        *part = ERowPart::Reply;
        return true;
    case kEntrySecondButtonId:
        *part = ERowPart::Second;
        return true;
    case kEntryCheckBoxId:
        *part = ERowPart::CheckBox;
        return true;
    default:
        return false;
    }
}
