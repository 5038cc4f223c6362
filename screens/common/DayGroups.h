// CDayGroups: the day groups the guestbooks (a member's and a blog's) stack their rows in.
#pragma once

#include "platform/CString.h"

class CControlList;
class CEntryListPanel;
class CVerticalPanel;

// The day groups of a list, stacked in the panel: the rows of one day go into one group, and a
// row of another day starts the next group once the current one holds a row. The groups take
// the ids from first to last (the last one gathers the rest).
class CDayGroups
{
public:
    // The groups stand in from the panel's left; the rows fill them.
    static constexpr int kGroupLeft = 15;
    static constexpr int kRowWidth = 450;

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
