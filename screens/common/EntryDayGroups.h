// The day groups of the entry lists with replies (the guestbook, a diary entry's comments): the
// group panels a page stacks in its scrolled panel, and a checked entry that takes its replies
// along. (The delete run over what the member checked is DeleteRun.h's.)
#pragma once

#include <vector>

class CEntryListPanel;
class CVerticalPanel;

// The group panels among the panel's children whose ids lie from first to last, in order.
std::vector<CEntryListPanel*> FindDayGroups(const CVerticalPanel* panel, int firstId, int lastId);

// The entry row of the index, in whichever group it is: its replies in every group take its
// check box's state. False when no group holds that entry.
bool CheckRepliesOf(const std::vector<CEntryListPanel*>& groups, int index);
