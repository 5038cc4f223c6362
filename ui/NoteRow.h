// CNoteRow: a wrapped text on the row background (40-pixel lines). Created at y 15, its bottom
// edge is set as an absolute value in the parent's frame: 40 x lines + 72.
#pragma once

#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CNoteRow : public CContainer
{
public:
    CNoteRow() = default;
    ~CNoteRow() override = default;

    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void SetText(const CString& text) { m_text = text; }

    CLabel m_textLabel;

private:
    CString m_text;
    CTextStyle m_textStyle;
    CImage m_background;
};
