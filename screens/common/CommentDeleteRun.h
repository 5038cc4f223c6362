// CCommentDeleteRun: the rows a member chose to delete from a list of entries and comments, sent
// one call at a time, the last chosen first (so a reply goes before the entry it answers), with
// how many were chosen when the run began and whether it went through to the end. The guestbooks
// and the comment screens keep one per kind of item they delete.
#pragma once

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
