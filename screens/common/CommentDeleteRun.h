// CCommentDeleteRun: the rows a member chose to delete from a list of entries and comments, sent
// one call at a time, the last chosen first (so a reply goes before the entry it answers), with
// how many were chosen when the run began and whether it went through to the end. The guestbooks
// and the comment screens keep one per kind of item they delete.
#pragma once

#include "ui/CommentListPanel.h"

#include "platform/SimpleArray.h"

template <typename T>
class CCommentDeleteRun
{
public:
    // The chosen items, gathered before Start (a walk of the list's check boxes adds to them).
    CSimpleArray<T>& GetChosen() { return m_items; }
    // Forgets every item and the end of an earlier run.
    void Clear()
    {
        m_items.RemoveAll();
        m_chosen = 0;
        m_finished = false;
    }
    // The run begins with the items chosen so far.
    void Start()
    {
        m_chosen = m_items.GetSize();
        m_finished = false;
    }
    // Adds an item unless it is chosen already.
    void AddOnce(const T& item)
    {
        if (m_items.Find(item) < 0) {
            m_items.Add(item);
        }
    }
    // The next item to delete, taken out of the run: the last one left. False when none is left.
    bool TakeNext(T& item)
    {
        const int last = m_items.GetSize() - 1;
        if (last < 0) {
            return false;
        }
        item = m_items[last];
        m_items.RemoveAt(last);
        return true;
    }
    bool HasNext() const { return m_items.GetSize() > 0; }
    int GetCount() const { return m_items.GetSize(); }
    // How many items the run began with.
    int GetChosenCount() const { return m_chosen; }
    // Every item was deleted.
    void Finish() { m_finished = true; }
    bool IsFinished() const { return m_finished; }

private:
    CSimpleArray<T> m_items;
    int m_chosen = 0;
    bool m_finished = false;
};

// What a press of a comment list's delete button leads to.
enum class EDeleteChoice
{
    NoneChosen, // no row ticked
    NoneOwn,    // on another member's page, none of the ticked entries is the member's
    Ask,        // the question; the run has begun
};

// Gathers the ticked rows of the panel (none: no panel) into the run, from scratch, and tells what
// follows. isOwnEntry(index): the entry at the index is the member's own.
template <typename IsOwnEntry>
EDeleteChoice ChooseTickedComments(CCommentListPanel* panel, CCommentDeleteRun<int>& run, bool ownPage,
                                   IsOwnEntry isOwnEntry)
{
    run.Clear();
    if (panel != nullptr) {
        panel->GetCheckedIndexes(run.GetChosen());
    }
    if (run.GetCount() == 0) {
        return EDeleteChoice::NoneChosen;
    }
    bool own = ownPage;
    for (int i = 0; i < run.GetCount() && !own; ++i) {
        own = isOwnEntry(run.GetChosen()[i]);
    }
    if (!own) {
        return EDeleteChoice::NoneOwn;
    }
    run.Start();
    return EDeleteChoice::Ask;
}

// Sends the run's next deletion: send(index) for the last chosen entry left, false when the entry
// is gone (the next one is tried). False when none was sent: the run is then finished.
template <typename SendDeletion>
bool SendNextDeletion(CCommentDeleteRun<int>& run, SendDeletion send)
{
    int index = -1;
    while (run.TakeNext(index)) {
        if (send(index)) {
            return true;
        }
    }
    run.Finish();
    return false;
}
