// CCountCaptionRow: a number in blue and a caption in grey, centred side by side on the date band
// of the news screens ("3 건의 방명록 새글").
#pragma once
#include "ui/Container.h"
#include "ui/Label.h"

#include "platform/CString.h"

class CCountCaptionRow : public CContainer
{
public:
    static constexpr int kCountId = 1;
    static constexpr int kCaptionId = 2;

    CCountCaptionRow() = default;
    ~CCountCaptionRow() override;
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // An empty caption shows " 건의 방명록 새글  ".
    void SetCaption(const CString& caption) { m_caption = caption; }

    int m_count = 0;
    CLabel m_countLabel;
    CLabel m_captionLabel;
    CString m_caption;
};
