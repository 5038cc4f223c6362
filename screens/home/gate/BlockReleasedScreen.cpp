/*
 * Tells the member that the block is lifted and leads back on OK. Nothing is fetched, so opening
 * and showing again both build the whole screen anew and complete the transition at once.
 */
#include "screens/home/gate/BlockReleasedScreen.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ImageButton.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"

namespace {

constexpr int kScreensPastTheBlock = 2; // the captcha and the service-blocked screens

} // namespace

CBlockReleasedScreen::CBlockReleasedScreen(SBlockReleasedOpening opening) : CTypedScreen(opening, 279, 150)
{}

void CBlockReleasedScreen::OnOpening(const SBlockReleasedOpening& /*opening*/)
{
    OnShownAgain();
}

void CBlockReleasedScreen::OnShownAgain()
{
    BuildFrame();
    AddText(kMessageId, RECT{50, 310, 439, 410}, u"차단 해제 되었습니다.\n불편을 드려 죄송합니다.", 26,
            m_messageStyle, kGreyText, kCentred, 7);
    AddButton(kOkId, RECT{190, 455, 290, 506}, kBlockConfirmImages)->m_clicked.Set([] {
        // The count relies on this screen lying directly over the captcha and service-blocked
        // screens.
        GetScreenManager()->GoBack(kScreensPastTheBlock, nullptr);
    });
    GetScreenManager()->CompleteTransition();
}
