// CPageIndicator: two counts shown as "( new / total )", the new count in blue, followed by a
// marker image while the new count is not 0. Created with its right edge where text and marker
// end; OnCreate moves its left edge to fit them.
#pragma once

#include "ui/Control.h"

#include "platform/CString.h"

class CImage;

class CPageIndicator : public CControl
{
public:
    static constexpr int kMarkerImage = 761;

    CPageIndicator() = default;
    ~CPageIndicator() override = default;

    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void SetNewCount(int count) { m_newCount = count; }
    void SetPageCount(int count) { m_totalCount = count; }
    CString GetText() const;

private:
    int m_newCount = 0;
    int m_totalCount = 0;
    CImage* m_marker = nullptr; // not owned: the image source's
};
