// CCountLine: a 480 x 21 line of the notification screen with a caption and a number after it.
#pragma once
#include "ui/Container.h"
#include "ui/Label.h"

class CCountLine : public CContainer
{
public:
    static constexpr int kCaptionId = 1;
    static constexpr int kCountId = 2;

    CCountLine();
    ~CCountLine() override;
    bool OnCreate() override;
    // Copies both texts into the line and its labels.
    void SetTexts(const CString& caption, const CString& countText);
    // Styles the labels, then creates the line (480 x 21) at (x, y).
    bool Setup(int id, int unused, int x, int y);

    CLabel m_captionLabel;
    CLabel m_countLabel;
    CString m_caption;
    CString m_countText;
};
