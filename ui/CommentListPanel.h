// CCommentListPanel: the rows of a comment list stacked under an optional caption (the day), closed
// by a bottom line. The panel refers to its rows; their owner deletes them.
#pragma once
#include "ui/Container.h"
#include "ui/Label.h"

#include "platform/AtlList.h"
#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CCommentListPanel : public CContainer
{
public:
    static constexpr int kCaptionId = 1;
    static constexpr int kCaptionIndent = 16;

    CCommentListPanel() = default;
    ~CCommentListPanel() override;
    bool OnCreate() override;
    void Release() override;
    void SetCaption(const CString& caption) { m_caption = caption; }
    // The row moves to the panel's bottom (its left edge and height kept), the panel grows by the
    // row's height and the row becomes a child and the last of the rows.
    bool AppendRow(CControl* row);
    // Appends, in row order, the index of every comment (id 200) and reply (id 300) whose delete
    // check box is ticked; false when the panel holds no rows.
    bool GetCheckedIndexes(CSimpleArray<int>& indexes) const;

    CLabel m_captionLabel;
    CString m_caption;
    CAtlList<CControl*> m_rows; // not owned
};

// Draws the closing line (image 744) at the panel's left edge, its bottom on the panel's bottom.
void DrawCommentListBottomLine(CControl* panel, CDC* dc, const RECT* clip, int x, int y);
