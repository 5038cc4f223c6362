// CBlogPostListPanel: a blog post list under a header strip showing the folder name. Rows appended
// with AppendItem stack below the header; each row hands its taps to its own owner's function.
#pragma once

#include "ui/ControlList.h"
#include "ui/TextStyle.h"
#include "ui/VerticalPanel.h"

#include "platform/AtlList.h"
#include "platform/CString.h"

class CBlogPostListPanel : public CVerticalPanel
{
public:
    CBlogPostListPanel() = default;
    ~CBlogPostListPanel() override;

    // Appends the header strip (image 714) with the caption.
    bool OnCreate() override;
    // The container release, then the header is deleted.
    void Release() override;

    void SetCaption(const CString& caption) { m_caption = caption; }
    // Places the row below the last child and keeps it in the item list (not owned).
    POSITION AppendItem(CControl* row);
    int GetItemCount() const { return static_cast<int>(m_items.GetCount()); }

private:
    CControlList m_created;      // owned: the header and its caption
    CAtlList<CControl*> m_items; // not owned: the rows
    CTextStyle m_captionStyle;
    CString m_caption;
};
