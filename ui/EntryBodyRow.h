// CEntryBodyRow: the body text of an entry, one label per display line (font 24, 430 wide, 40
// pixels apart) on a background scaled to the row; height lines x 40 + 32.
#pragma once

#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CEntryBodyRow : public CContainer
{
public:
    static constexpr int kLinePitch = 40;
    static constexpr int kTextWidth = 430;

    CEntryBodyRow() = default;
    ~CEntryBodyRow() override;

    bool OnCreate() override;
    // The container release, then the line labels are deleted.
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void SetText(const CString& text) { m_text = text; }
    const CString& GetText() const { return m_text; }
    void SetTinted(int tinted) { m_tinted = tinted; }
    // The background becomes image 746 (747 when tinted) scaled to the row's current size.
    void SetBackgroundForFlag();

    int GetLineCount() const { return m_lines.GetCount(); }

private:
    CTextStyle m_textStyle; // shared by the line labels
    CControlList m_lines;   // owned: the line labels
    CString m_text;
    int m_tinted = 0;
    CImage m_background;
};
