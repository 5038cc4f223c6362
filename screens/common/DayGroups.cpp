/*
 * Splits a list's rows into one group per run of equal days. GroupFor is called for each entry in
 * list order and appends a group to the panel when the next one starts; Finish must follow the
 * last entry, since the current group is not in the panel until then.
 */
#include "screens/common/DayGroups.h"

#include "ui/ControlList.h"
#include "ui/EntryListPanel.h"
#include "ui/VerticalPanel.h"

CDayGroups::CDayGroups(CControlList& controls, CVerticalPanel& panel, int firstId, int lastId)
    : m_controls(controls), m_panel(panel), m_group(nullptr), m_id(firstId), m_lastId(lastId)
{
    m_group = AddGroup();
}

CEntryListPanel* CDayGroups::AddGroup()
{
    auto* group = m_controls.Add(new CEntryListPanel);
    group->Create(m_id, kGroupLeft, 0, kRowWidth, 0);
    return group;
}

// A day is compared with the previous entry's only. With ids 20 to 22, a fourth day still lands in
// group 22.
CEntryListPanel& CDayGroups::GroupFor(const CString& day)
{
    // The caption strip is the group's first child: more than one child means a row.
    if (day != m_day && m_group->GetChildCount() > 1 && m_id < m_lastId) {
        m_panel.AppendChild(m_group);
        ++m_id;
        m_group = AddGroup();
    }
    m_day = day;
    return *m_group;
}

void CDayGroups::Finish()
{
    m_panel.AppendChild(m_group);
}
