// CEntryListPanel: the rows of one list group under an optional caption strip (id 1, always the
// first child, 39 high with a caption, 0 without). After its children it draws the bottom line of
// the list (DrawEntryListBottomLine). Screens create it 450 wide and stack rows in it with
// AppendRowBelow.
#pragma once

#include "ui/Container.h"
#include "ui/Label.h"

#include "platform/CString.h"

class CEntryListPanel : public CContainer
{
public:
    static constexpr int kCaptionIndent = 16;

    CEntryListPanel() = default;
    ~CEntryListPanel() override = default;

    bool OnCreate() override;

    void SetCaption(const CString& caption) { m_caption = caption; }

    CLabel m_captionLabel;

private:
    CString m_caption;
};

// The post-paint of an entry list panel: with at least one row under the caption, line 745 when
// the last child is a tinted entry row, else 744, its bottom on the panel's bottom edge.
void DrawEntryListBottomLine(CControl* control, CDC* dc, const RECT* clip, int x, int y);
