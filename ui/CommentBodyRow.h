// CCommentBodyRow: the text of a comment, one label per display line (24-pixel font, 40-pixel
// lines, 430 wide), on the row background scaled to the row.
#pragma once
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CCommentBodyRow : public CContainer
{
public:
    CCommentBodyRow() = default;
    ~CCommentBodyRow() override;
    // Breaks the text into lines and makes the row n x 40 + 32 high.
    bool OnCreate() override;
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void SetText(const CString& text) { m_text = text; }
    // The background becomes the row image scaled to the row's current size.
    void ScaleBackground();

    CTextStyle m_textStyle;
    CControlList m_lineLabels; // owned
    CString m_text;
    CImage m_background;
};
