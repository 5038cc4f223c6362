/*
 * Builds the page that tells a member the service is closed to them, with one button on to the
 * captcha and one back. The block code and picture path come with the opening, are kept in two
 * members, and go to the captcha screen when the unlock button is clicked. When that screen hands
 * back a new block, the pair is replaced and the layout is built again. Opening, reappearing and a
 * new block all end in OnShownAgain.
 */
#include "screens/home/gate/ServiceBlockedScreen.h"
#include "screens/common/KitOpenings.h"

#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/gate/CaptchaScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ImageButton.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"

namespace {

constexpr int kIconId = 4;
// Shared by all three texts of the page, so it does not tell them apart.
constexpr int kTextId = 5;
constexpr int kIconImage = 785;
constexpr UINT kLeftTop = 0;
constexpr CImagePair kBackImages{779, 780};

} // namespace

CServiceBlockedScreen::CServiceBlockedScreen(SServiceBlockOpening opening)
    : CTypedScreen(std::move(opening), 289, 230)
{}

void CServiceBlockedScreen::OnOpening(const SServiceBlockOpening& opening)
{
    TakeBlock(opening.blockCode, opening.imagePath);
    OnShownAgain();
}

// Completes the transition at once, since the layout needs no answer from the service.
void CServiceBlockedScreen::OnShownAgain()
{
    BuildLayout();
    GetScreenManager()->CompleteTransition();
}

void CServiceBlockedScreen::TakeBlock(const CString& blockCode, const CString& imagePath)
{
    m_blockCode = blockCode;
    m_imagePath = imagePath;
}

void CServiceBlockedScreen::BuildLayout()
{
    BuildFrame();
    AddPicture(kIconId, RECT{56, 222, 100, 273}, kIconImage);
    AddText(kTextId, RECT{110, 222, 499, 282}, u"비정상적인 서비스 이용으로\n접근이 차단되었습니다.", 26,
            m_headlineStyle, kGreyText, kLeftTop, 3);
    AddText(kTextId, RECT{60, 330, 449, 475},
            u"단시간 동안 같은 기능을 반복적으로 사용\n하거나 공격성 매크로 프로그램의 사용으로\n인하여 "
            u"1시간동안 해당 기능 사용이 제한\n됩니다.원활한 오리보 이용을 위한 조치\n이오니 불편하더라도 "
            u"이해해 주시기\n바랍니다.",
            20, m_explanationStyle, kGreyText, kLeftTop, 7);
    AddText(kTextId, RECT{44, 455, 433, 505},
            u"*서비스를 정상적으로 이용하려면\n아래버튼을 눌러주시기 바랍니다.", 20, m_hintStyle, kLinkBlue,
            kCentred, 9);
    AddButton(kUnlockId, RECT{130, 570, 230, 621}, kBlockConfirmImages)->m_clicked.Set([this] {
        // The members are read at the click, not when the button is built, so a click after a new
        // block sends the new code and picture.
        m_results.OpenForResult(SCaptchaOpening{.blockCode = m_blockCode, .imagePath = m_imagePath},
                                [this](const SNewBlock& block) {
                                    TakeBlock(block.blockCode, block.imagePath);
                                    OnShownAgain();
                                });
    });
    AddButton(kBackId, RECT{250, 570, 350, 621}, kBackImages)->m_clicked.Set([] {
        GetScreenManager()->GoBack(0, nullptr);
    });
}

CPage* CreateServiceBlockedScreen(SServiceBlockOpening opening)
{
    return new CServiceBlockedScreen(std::move(opening));
}
