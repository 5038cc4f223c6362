// CBlogPostSummaryRow: the post a comment list belongs to, above the comments: its title on a dark
// strip, then a white frame holding the start of its text. The row's height follows the frame's.
#pragma once

#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CBlogPostSummaryRow : public CContainer
{
public:
    static constexpr int kTitleId = 1;
    static constexpr int kSummaryId = 2;
    static constexpr int kFrameId = 4;

    CBlogPostSummaryRow(const CString& title, const CString& summary) : m_title(title), m_summary(summary) {}
    ~CBlogPostSummaryRow() override;

    bool OnCreate() override;
    void Release() override;

private:
    CString m_title;
    CString m_summary;
    CTextStyle m_titleStyle;
    CControlList m_controls; // owned: the row's children
};
