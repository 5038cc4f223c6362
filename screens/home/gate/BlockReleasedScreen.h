// CBlockReleasedScreen: the captcha was answered and the block is lifted. OK goes back past the
// captcha and service-blocked screens to the screen the member was on.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/gate/BlockFrameScreen.h"
#include "ui/TextStyle.h"

class CBlockReleasedScreen : public CTypedScreen<CBlockFrameScreen, SBlockReleasedOpening>
{
public:
    static constexpr int kMessageId = 4;
    static constexpr int kOkId = 5;

    explicit CBlockReleasedScreen(SBlockReleasedOpening opening);

protected:
    // Opened or shown again: the message and its OK.
    void OnOpening(const SBlockReleasedOpening& opening) override;
    void OnShownAgain() override;

private:
    CTextStyle m_messageStyle;
};
