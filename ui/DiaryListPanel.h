// CDiaryListPanel: the diary list: a header with the caption (and, in edit mode, a check box that
// selects every entry, child 4), then one row per entry. A row's tap goes to m_entryTapped with the
// row's index; the select box only marks the entries, and its click goes no further.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/ControlList.h"
#include "ui/VerticalPanel.h"

#include "platform/AtlList.h"
#include "platform/CString.h"

class CDiaryTextRow;
class CImageCheckBox;

class CDiaryListPanel : public CVerticalPanel
{
public:
    static constexpr int kSelectBoxId = 4;

    CDiaryListPanel() = default;
    ~CDiaryListPanel() override;
    bool OnCreate() override;
    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Places the row under the last child, keeps it in the item list and hands its taps to
    // m_entryTapped.
    POSITION AppendItem(CDiaryTextRow* row);
    // The select box's state; false outside edit mode, where there is no box.
    bool IsChecked() const;

    CControlList m_created;                // owned: the header, its caption and the box
    CImageCheckBox* m_selectBox = nullptr; // not owned: one of m_created
    CString m_caption;
    CAtlList<CControl*> m_items; // not owned
    int m_editMode = 0;
    CCommandCallback<int> m_entryTapped; // an entry row's tap, with the row's index
};
