// CDiaryListPanel: the diary list: a header with the caption (and, in edit mode, a check box that
// selects every entry, child 4), then one row per entry. A picture report (code 3) of a row is
// passed on; any other report becomes (panel, sender id, first value, 0), or, where the owner set
// m_entryTapped, a row's report goes to it with the row's first value (its index) and the select
// box's to nobody (the box only marks the entry).
#pragma once
#include "ui/CommandCallback.h"
#include "ui/ControlList.h"
#include "ui/VerticalPanel.h"

#include "platform/AtlList.h"
#include "platform/CString.h"

class CImageCheckBox;

class CDiaryListPanel : public CVerticalPanel
{
public:
    static constexpr int kSelectBoxId = 4;
    static constexpr int kPictureCode = 3;

    CDiaryListPanel() = default;
    ~CDiaryListPanel() override;
    bool OnCreate() override;
    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Places the row under the last child and keeps it in the item list.
    POSITION AppendItem(CControl* row);
    // The select box's state; false outside edit mode, where there is no box.
    bool IsChecked() const;

    CControlList m_created;                // owned: the header, its caption and the box
    CImageCheckBox* m_selectBox = nullptr; // not owned: one of m_created
    CString m_caption;
    CAtlList<CControl*> m_items; // not owned
    int m_editMode = 0;
    CCommandCallback<int> m_entryTapped; // set: an entry row's tap goes to it alone, with its index
};
