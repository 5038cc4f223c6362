// CSlideshowTopBar: the slideshow's top strip, carrying the photo's title in grey, centred both
// ways, in a container (id 1) that the slideshow hides while its bars are hidden.
#pragma once

#include "ui/Container.h"
#include "ui/ControlList.h"

#include "platform/CString.h"

class CLabel;

class CSlideshowTopBar : public CContainer
{
public:
    static constexpr int kHolderId = 1;
    static constexpr int kTitleId = 2;
    static constexpr int kHeight = 60;
    static constexpr COLORREF kTitleColor = 0x7E7E7E;

    CSlideshowTopBar() = default;
    ~CSlideshowTopBar() override;

    bool OnCreate() override;
    void Release() override;

    void SetTitle(const CString& title);
    // Shows or hides the title's container (the strip stays).
    void ShowTitle(bool shown);
    const CString& GetTitle() const { return m_title; }

private:
    CString m_title;
    CControlList m_controls;
    CContainer* m_holder = nullptr; // not owned: kept in m_controls
    CLabel* m_label = nullptr;      // not owned: kept in m_controls
};
