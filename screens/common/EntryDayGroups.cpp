/*
 * Walks control lists by position and picks rows and groups out by run-time type; the group list
 * the first function builds is what the second searches and updates.
 */
#include "screens/common/EntryDayGroups.h"

#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/VerticalPanel.h"

std::vector<CEntryListPanel*> FindDayGroups(const CVerticalPanel* panel, int firstId, int lastId)
{
    std::vector<CEntryListPanel*> groups;
    if (panel == nullptr) {
        return groups;
    }
    const CControlPointerList& children = panel->GetChildren();
    for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
        CControl* child = children.GetNext(at);
        // Both ends count: with 100 to 199, a child with id 199 is still taken. The cast then
        // drops a child in the range that is no group panel.
        if (child->m_id >= firstId && child->m_id <= lastId) {
            if (auto* group = dynamic_cast<CEntryListPanel*>(child)) {
                groups.push_back(group);
            }
        }
    }
    return groups;
}

bool CheckRepliesOf(const std::vector<CEntryListPanel*>& groups, int index)
{
    for (CEntryListPanel* group : groups) {
        const CControlPointerList& rows = group->GetChildren();
        for (POSITION at = rows.GetHeadPosition(); at != nullptr;) {
            // GetNext moves the position on before the tests, so the continue below cannot stall
            // the loop; a reply row casts to null and is passed over.
            auto* row = dynamic_cast<CGuestbookEntryRow*>(rows.GetNext(at));
            if (row == nullptr || row->GetIndex() != index) {
                continue;
            }
            const int checked = row->IsChecked() ? 1 : 0;
            // Replies may stand in another group than their entry, so every group is walked, not
            // only the one holding the row.
            for (CEntryListPanel* other : groups) {
                SetRepliesChecked(other, row->GetEntryId(), checked);
                other->Invalidate();
            }
            row->Invalidate();
            return true;
        }
    }
    return false;
}
