// CHomeMenuButton: a 222 x 69 menu button of the home page showing "name (new/total)", the new
// count in blue: on one line when it fits in 192 pixels, else the name over the counts.
#pragma once

#include "ui/ImageButton.h"

#include "platform/CString.h"

class CHomeMenuButton : public CImageButton
{
public:
    CHomeMenuButton() = default;
    ~CHomeMenuButton() override = default;

    // Images 711 and 712.
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // Creates the button at (x, y) and keeps the texts and flag. Returns 1.
    int Setup(int id, int x, int y, const CString& name, const CString& newCount, const CString& total,
              int wide);

    CString GetCaption() const;

private:
    CString m_name;
    CString m_total;
    CString m_newCount;
    int m_wide = 0;
};
