/*
 * Stacks rows in a container and later reads or changes the ticks of those rows. The container's
 * child list is the only state: AppendRowBelow fills it in display order, and the two walks follow
 * it from the head. Both walks test a child's class and its id, and pass over everything else.
 */
#include "ui/EntryListWalks.h"

#include "ui/Container.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ReplyRow.h"

bool AppendRowBelow(CContainer* container, CControl* row)
{
    if (container == nullptr || row == nullptr) {
        return false;
    }
    // The row needs its final height by now. In a container 100 high, a row of 50 gets top 100 and
    // bottom 150, and the container becomes 150.
    const int height = row->GetHeight();
    row->m_rect.top = container->GetHeight();
    row->m_rect.bottom = row->m_rect.top + height;
    container->m_rect.bottom += height;
    return container->AddChild(row);
}

void SetRepliesChecked(CContainer* container, const CString& entryId, int checked)
{
    if (container == nullptr) {
        return;
    }
    const CControlPointerList& children = container->GetChildren();
    for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
        // GetNext moves the position on before the child is used.
        CControl* child = children.GetNext(at);
        auto* reply = dynamic_cast<CReplyRow*>(child);
        if (reply != nullptr && child->m_id == CReplyRow::kId && reply->GetEntryId() == entryId) {
            reply->SetChecked(checked);
        }
    }
}

// Entries and replies are judged by their own ticks, so a ticked entry does not bring in its
// replies. True means only that there were children to look at, even if none is ticked. Either
// array may be null, and its kind is then left out.
bool CollectCheckedEntries(CContainer* container, CSimpleArray<CString>* entryIds,
                           CSimpleArray<CIdPair>* replyPairs)
{
    if (container == nullptr || container->GetChildCount() == 0) {
        return false;
    }
    const CControlPointerList& children = container->GetChildren();
    for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
        CControl* child = children.GetNext(at);
        if (const auto* entry = dynamic_cast<const CGuestbookEntryRow*>(child);
            entry != nullptr && child->m_id == CGuestbookEntryRow::kId && entry->IsChecked()) {
            if (entryIds != nullptr) {
                entryIds->Add(entry->GetEntryId());
            }
        } else if (const auto* reply = dynamic_cast<const CReplyRow*>(child);
                   reply != nullptr && child->m_id == CReplyRow::kId && reply->IsChecked()) {
            if (replyPairs != nullptr) {
                replyPairs->Add(CIdPair{reply->GetEntryId(), reply->GetReplyId()});
            }
        }
    }
    return true;
}
