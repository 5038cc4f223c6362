// The day groups of the entry lists with replies (the guestbook, a diary entry's comments): the
// group panels a page stacks in its scrolled panel, a checked entry that takes its replies along,
// and the delete run over what the member checked, replies first and the last chosen first.
#pragma once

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

// What a delete run still has to delete.
class CDeleteRun
{
public:
    // Forgets what it held and takes the checked entries and replies of the groups; returns their
    // number.
    int Collect(const std::vector<CEntryListPanel*>& groups);
    void Clear();
    bool IsEmpty() const { return m_entryIds.GetSize() == 0 && m_replyPairs.GetSize() == 0; }

    // The next item to delete, taken out of the run: a reply (the last chosen first) while there
    // are any, then an entry.
    bool TakeReply(CIdPair& pair);
    bool TakeEntry(CString& entryId);

    const CSimpleArray<CString>& GetEntryIds() const { return m_entryIds; }
    CSimpleArray<CIdPair>& GetReplyPairs() { return m_replyPairs; }

private:
    CSimpleArray<CString> m_entryIds;
    CSimpleArray<CIdPair> m_replyPairs;
};
