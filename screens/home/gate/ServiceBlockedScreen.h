// CServiceBlockedScreen: told to a member the service has blocked (an answer with a block code
// and the address of a captcha picture): unusual use has closed the service for an hour. The
// unlock button opens the captcha screen with the code and the picture; the back button goes
// back. Opened with the block (OpenServiceBlockedScreen), and handed a new one (the captcha screen's
// SNewBlock) when a wrong captcha answer brings a new picture back.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/gate/BlockFrameScreen.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CServiceBlockedScreen : public CTypedScreen<CBlockFrameScreen, SServiceBlockOpening>
{
public:
    static constexpr int kUnlockId = 7;
    static constexpr int kBackId = 8;

    explicit CServiceBlockedScreen(SServiceBlockOpening opening);

    const CString& GetBlockCode() const { return m_blockCode; }
    const CString& GetImagePath() const { return m_imagePath; }

protected:
    void OnOpening(const SServiceBlockOpening& opening) override;
    void OnShownAgain() override;

private:
    void TakeBlock(const CString& blockCode, const CString& imagePath);
    void BuildLayout();

    CTextStyle m_explanationStyle;
    CTextStyle m_headlineStyle;
    CTextStyle m_hintStyle;
    CString m_blockCode;
    CString m_imagePath;
};
