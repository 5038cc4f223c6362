// CCountBadge: a pressable rounded badge showing a count, or a "+" picture when the count is 0.
// Its middle stretches with the text (at least as wide as "99" in font 24). A click calls
// m_clicked, where the owner asks ShowsPlus; inside a row that reads its children's clicks, a badge
// given none tells the row as any button does.
#pragma once

#include "ui/Button.h"
#include "ui/Image.h"

#include "platform/CString.h"

class CCountBadge : public CButton
{
public:
    static constexpr int kCapWidth = 29;
    static constexpr int kMiddleHeight = 29;

    CCountBadge();
    ~CCountBadge() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // "%d" of the count, or "+" for 0; the text width is measured again. Returns 1.
    int SetCount(int count);
    int SetMargin(int margin)
    {
        m_margin = margin;
        return 1;
    }
    // Stretches the middles to the text width, then creates the badge ending text width + 44
    // pixels from right edge - text width - margin - 34.
    bool Place(int id, int rightEdge, int y, int height);

    const CString& GetText() const { return m_text; }
    int GetTextWidth() const { return m_textWidth; }
    bool ShowsPlus() const { return m_text == u"+"; }

private:
    CString m_text;
    int m_textWidth = 0;
    int m_margin = 15;
    CImage* m_leftCap = nullptr; // none of the four caps is owned: the image source's
    CImage* m_rightCap = nullptr;
    CImage* m_pressedLeftCap = nullptr;
    CImage* m_pressedRightCap = nullptr;
    CImage m_middle;
    CImage m_pressedMiddle;
    CImage* m_plusImage = nullptr; // not owned
    CImage* m_pressedPlusImage = nullptr;
};
