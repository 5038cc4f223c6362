// CFormRow: what the rows of the write forms share: a caption label in a rectangle of the
// owner's choosing (font 24, dark text, one line centred vertically, transparent, cut with ".."),
// the rectangle of the row's box (a text box or a check box), and creation through
// CreateFormRowControl. The rows keep their children as members; the owner configures a row,
// creates it with an id and a rectangle (which lays it out) and appends it to its panel.
#pragma once

#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Palette.h"

#include "platform/CString.h"

class CFormRow : public CContainer
{
public:
    static constexpr COLORREF kCaptionColor = kDarkText;
    static constexpr COLORREF kRowGrey = kScreenGrey;

    CFormRow() = default;
    // The children are members: the child list must not outlive them.
    ~CFormRow() override;

    // The caption's text and its rectangle in the row.
    void SetCaption(const CString& text, int x, int y, int width, int height);
    // The rectangle of the row's box: the text box of an edit field row, the check box of a
    // check box row.
    void SetBoxRect(int x, int y, int width, int height);

    const RECT& GetCaptionRect() const { return m_captionRect; }
    const RECT& GetBoxRect() const { return m_boxRect; }
    CLabel& GetCaption() { return m_caption; }

protected:
    // The caption label created with an automatic id in its rectangle and added.
    void AddCaption();

    RECT m_captionRect{};
    RECT m_boxRect{};
    CLabel m_caption;
};

// Creates any control of a form with the id and rectangle (CControl::Create); 1.
int CreateFormRowControl(CControl* control, int id, int x, int y, int width, int height);
