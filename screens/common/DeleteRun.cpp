/*
 * Gathers the entries and replies checked for deletion and shows the boxes around it. Collect
 * fills the two lists and gives the count, which the caller hands to Ask; TellDeleted shows the
 * closing notice.
 */
#include "screens/common/DeleteRun.h"

#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"

#include <utility>

int CDeleteRun::Collect(const std::vector<CEntryListPanel*>& groups)
{
    // Without this, a second Collect would add to the earlier choice.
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

namespace {

// The function holds the box by reference, so it must not outlive it; Ask and TellDeleted use it
// within their own call.
TShowDeleteBox ShowIn(CScreenBox& box)
{
    return [&box](const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed) {
        box.Show(texts, buttons, std::move(onClosed));
    };
}

} // namespace

void AskDeleteChosen(const TShowDeleteBox& show, const SDeleteBoxes& boxes, int chosen,
                     TBoxAnswer onNoneChosen, TBoxAnswer onAnswer)
{
    if (chosen < 1) {
        show(boxes.noneChosen, EBoxButtons::Ok, std::move(onNoneChosen));
    } else {
        show(boxes.question, EBoxButtons::YesNo, std::move(onAnswer));
    }
}

void TellChosenDeleted(const TShowDeleteBox& show, const SDeleteBoxes& boxes, TBoxAnswer onClosed)
{
    show(boxes.deleted, EBoxButtons::Ok, std::move(onClosed));
}

// With no box texts set, nothing is shown and neither function is called.
void CDeleteRun::Ask(CScreenBox& box, int chosen, TBoxAnswer onNoneChosen, TBoxAnswer onAnswer) const
{
    if (m_boxes != nullptr) {
        AskDeleteChosen(ShowIn(box), *m_boxes, chosen, std::move(onNoneChosen), std::move(onAnswer));
    }
}

void CDeleteRun::TellDeleted(CScreenBox& box, TBoxAnswer onClosed) const
{
    if (m_boxes != nullptr) {
        TellChosenDeleted(ShowIn(box), *m_boxes, std::move(onClosed));
    }
}
