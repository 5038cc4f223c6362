// CCommentHeaderRow: the 450 x 50 header line of a comment: a kind icon, the writer's name, an
// optional second text after it and the date at the right. A new comment has a blue line and the
// new mark in front.
#pragma once
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CImage;

class CCommentHeaderRow : public CContainer
{
public:
    static constexpr int kNameId = 1;
    static constexpr int kSubTextId = 2;
    static constexpr int kDateId = 3;

    CCommentHeaderRow() = default;
    ~CCommentHeaderRow() override;
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    int m_kind = -1; // 1 to 5 show an icon
    CString m_subText;
    int m_newMark = 0;
    CString m_name;
    CString m_date;
    int m_dateHighlighted = 0;
    CLabel m_nameLabel;
    CLabel m_subTextLabel;
    CLabel m_dateLabel;
    // The labels draw through their styles, which centre the text in the header's height.
    CTextStyle m_nameStyle;
    CTextStyle m_subTextStyle;
    CTextStyle m_dateStyle;
    CImage* m_newMarkImage = nullptr; // not owned: the image store's
    CImage* m_kindIcon = nullptr;     // not owned

private:
    int PlaceLabel(CLabel& label, int id, int left, int width);
};
