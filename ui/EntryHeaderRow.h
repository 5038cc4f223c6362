// CEntryHeaderRow: the header line of a guestbook entry, 450 x 50: kind icon, writer name, an
// optional second text, a small button and the date at the right. A new entry shows the new mark
// in front on a blue-tinted line.
#pragma once

#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CEntryHeaderRow : public CContainer
{
public:
    static constexpr int kNewMarkImage = 680;

    CEntryHeaderRow() = default;
    ~CEntryHeaderRow() override = default;

    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // -1 or 1 to 4; another value shows no icon.
    int m_kind = -1;
    CString m_subText;
    int m_newMark = 0;
    CString m_name;
    CString m_date;
    int m_dateHighlighted = 0;

    CLabel m_nameLabel;
    CLabel m_subTextLabel;
    CLabel m_dateLabel;
    CImageButton m_smallButton;

private:
    // The image id of a kind's icon, 0 for none.
    static int GetKindImage(int kind);

    CTextStyle m_nameStyle;
    CTextStyle m_subTextStyle;
    CTextStyle m_dateStyle;
    CImage* m_newMarkImage = nullptr; // not owned: the image source's
    CImage* m_kindIcon = nullptr;     // not owned
};
