// The pieces both guestbooks (a member's home page guestbook and a blog's) build their lists of:
// an entry row and a reply row filled from what the list answer gives (stacked in the day groups of
// DayGroups.h), the filter between every entry and the member's own, and the written time as the
// rows show it.
#pragma once

#include "ui/RowPart.h"

#include "platform/CString.h"

#include <functional>

class CComboButton;
class CContainer;
class CControlList;
class CEntryListPanel;
class CGuestbookEntryRow;
class CReplyRow;
class CTextButton;
class CTextStyle;
class CVerticalPanel;

// One row as the list shows it.
struct SGuestbookRow
{
    CString writerName;
    CString date; // as shown
    bool secret = false;
    CString text;
    int index = 0; // what the row reports when tapped
    CString entryId;
    CString replyId; // a reply's own id
    int mode = 0;    // an entry: EEntryRowMode; a reply: 0 or CReplyRow::kDeleteMode
    // What a tap on the row does with the part tapped; none: the row reports to its parent.
    std::function<void(ERowPart part)> tapped{};
};

// The entry row (highlighted header when secret) appended below the group's last row.
CGuestbookEntryRow* AddGuestbookEntryRow(CControlList& controls, CEntryListPanel& group,
                                         const SGuestbookRow& row);
// The reply row (marked when secret) appended below the group's last row.
CReplyRow* AddGuestbookReplyRow(CControlList& controls, CEntryListPanel& group, const SGuestbookRow& row);

// The filter at the top of another member's guestbook: "  전체보기" and "  내가 쓴 방명록".
CComboButton* AddGuestbookFilter(CControlList& controls, CContainer& screen, int id, bool allEntries);

// The button of an empty guestbook that asks for the first entry ("방명록을 남겨주세요"), its
// caption white through the style.
CTextButton* AddGuestbookWriteButton(CControlList& controls, CContainer& screen, int id, CTextStyle& style);

// Where the pieces of a written time stand in the service's text: year, month, day, hour, minute.
struct SStampLayout
{
    int year, month, day, hour, minute;
};
// The time as "YYYY-MM-DD HH:MM".
CString FormatWriteTime(const CString& stamp, const SStampLayout& layout);
