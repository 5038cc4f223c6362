// CBlockReleasedScreen: the captcha was answered and the block is lifted. OK goes back past the
// captcha and service-blocked screens to the screen the member was on.
#pragma once

#include "screens/home/gate/BlockFrameScreen.h"
#include "ui/TextStyle.h"

class CBlockReleasedScreen : public CBlockFrameScreen
{
public:
    static constexpr int kMessageId = 4;
    static constexpr int kOkId = 5;

    CBlockReleasedScreen();

    void OnArgs(CNavArg* argument) override;

private:
    CTextStyle m_messageStyle;
};
