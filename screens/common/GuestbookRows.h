// The pieces both guestbooks (a member's home page guestbook and a blog's) build their lists of:
// an entry row and a reply row filled from what the list answer gives, the day groups they are
// stacked in (a new group whenever the day changes), the filter between every entry and the
// member's own, and the written time as the rows show it.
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

// The day groups of a list, stacked in the panel: the rows of one day go into one group, and a
// row of another day starts the next group once the current one holds a row. The groups take
// the ids from first to last (the last one gathers the rest).
class CDayGroups
{
public:
    CDayGroups(CControlList& controls, CVerticalPanel& panel, int firstId, int lastId);
    CDayGroups(const CDayGroups&) = delete;
    CDayGroups& operator=(const CDayGroups&) = delete;

    // The group an entry of the day goes into.
    CEntryListPanel& GroupFor(const CString& day);
    // The group the last entry went into (its replies follow it there).
    CEntryListPanel& GetCurrent() { return *m_group; }
    // Appends the last group to the panel.
    void Finish();

private:
    CEntryListPanel* AddGroup();

    CControlList& m_controls; // not owned: the screen's
    CVerticalPanel& m_panel;  // not owned: in the screen's controls
    CEntryListPanel* m_group; // not owned: in m_controls
    int m_id;
    int m_lastId;
    CString m_day;
};
