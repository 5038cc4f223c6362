// The day groups of the entry lists with replies (the guestbook, a diary entry's comments): the
// group panels a page stacks in its scrolled panel, a checked entry that takes its replies along,
// and the delete run over what the member checked, replies first and the last chosen first.
#pragma once

#include "screens/common/CommentDeleteRun.h"
#include "ui/IdPair.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <vector>

class CEntryListPanel;
class CVerticalPanel;

// The group panels among the panel's children whose ids lie from first to last, in order.
std::vector<CEntryListPanel*> FindDayGroups(const CVerticalPanel* panel, int firstId, int lastId);

// The entry row of the index, in whichever group it is: its replies in every group take its
// check box's state. False when no group holds that entry.
bool CheckRepliesOf(const std::vector<CEntryListPanel*>& groups, int index);

// What a delete run still has to delete: the checked entries and replies, each kind a run of its
// own.
class CDeleteRun
{
public:
    // Forgets what it held and takes the checked entries and replies of the groups; returns their
    // number.
    int Collect(const std::vector<CEntryListPanel*>& groups);
    void Clear();
    bool IsEmpty() const { return !m_entries.HasNext() && !m_replies.HasNext(); }

    // The next item to delete, taken out of the run: a reply (the last chosen first) while there
    // are any, then an entry.
    bool TakeReply(CIdPair& pair) { return m_replies.TakeNext(pair); }
    bool TakeEntry(CString& entryId) { return m_entries.TakeNext(entryId); }

    CSimpleArray<CString>& GetEntryIds() { return m_entries.GetChosen(); }
    // A reply to delete besides the checked ones (one under a checked entry), unless it is chosen.
    void AddReplyOnce(const CIdPair& pair) { m_replies.AddOnce(pair); }

private:
    CCommentDeleteRun<CString> m_entries;
    CCommentDeleteRun<CIdPair> m_replies;
};
