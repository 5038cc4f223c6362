#include "screens/common/DeleteRun.h"

#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"

#include <utility>

int CDeleteRun::Collect(const std::vector<CEntryListPanel*>& groups)
{
    Clear();
    for (CEntryListPanel* group : groups) {
        CollectCheckedEntries(group, &m_entries.GetChosen(), &m_replies.GetChosen());
    }
    return m_entries.GetCount() + m_replies.GetCount();
}

void CDeleteRun::Clear()
{
    m_entries.Clear();
    m_replies.Clear();
}

void CDeleteRun::Ask(CScreenBox& box, int chosen, TBoxAnswer onNoneChosen, TBoxAnswer onAnswer) const
{
    if (m_boxes == nullptr) {
        return;
    }
    if (chosen < 1) {
        box.Show(m_boxes->noneChosen, EBoxButtons::Ok, std::move(onNoneChosen));
    } else {
        box.Show(m_boxes->question, EBoxButtons::YesNo, std::move(onAnswer));
    }
}

void CDeleteRun::TellDeleted(CScreenBox& box, TBoxAnswer onClosed) const
{
    if (m_boxes != nullptr) {
        box.Show(m_boxes->deleted, EBoxButtons::Ok, std::move(onClosed));
    }
}
