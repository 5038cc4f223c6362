/*
 * Lays out three caption buttons, gives the selected one its own look and reports a press by tab
 * number. OnCreate applies the selection through SetTabLooks, so it has to be set before the bar
 * is created. A press changes no look here; it only reaches the owner.
 */
#include "screens/home/login/ImportTabBar.h"

#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr int kSelectedImage = 314;
constexpr int kPressedImage = 315;
constexpr int kBarImage = 835;

struct STab
{
    int x;
    int captionTop;
    LPCWSTR caption;
};

// The tabs are 146 wide and 154 apart: the first ends at 13 + 146 = 159, the next starts at 167.
// Two-line captions start higher, at 3 instead of 12.
constexpr STab kTabs[] = {
    {13, 12, u"주소록"},
    {167, 3, u"필로온\n불러오기"},
    {321, 3, u"관심이음\n불러오기"},
};

} // namespace

CImportTabBar::CImportTabBar() = default;

CImportTabBar::~CImportTabBar() = default;

bool CImportTabBar::OnCreate()
{
    m_lightStyle.Set(kWhiteText, DT_CENTER, false, 0);
    m_lightStyle.m_transparent = 1;
    m_darkStyle.Set(kBlack, DT_CENTER, false, 0);
    m_darkStyle.m_transparent = 1;
    CFontTable* fonts = CFontTable::GetInstance();
    // The tabs are members that survive a new creation, so the old child entries go before the
    // same buttons are added again.
    RemoveAllChildren();
    for (int i = 0; i < 3; ++i) {
        CTextButton& tab = m_tabs[i];
        tab.Place(i + 1, kTabs[i].x, 9, 146, 63);
        tab.m_captionRect = RECT{0, kTabs[i].captionTop, 146, 63};
        tab.m_caption = kTabs[i].caption;
        tab.m_font = i == 0 ? fonts->GetFont28() : fonts->GetFont26();
        tab.m_clicked.Set([this, i] { m_tabChosen.Call(i + 1); });
        AddChild(&tab);
    }
    SetTabLooks();
    return true;
}

void CImportTabBar::SetTabLooks()
{
    if (m_selected < 1 || m_selected > 3) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        CTextButton& tab = m_tabs[i];
        // The selected tab wears its image and dark text at rest; the others have an image and
        // dark text only in the pressed slot.
        if (i + 1 == m_selected) {
            tab.SetImages(GetSourceImage(kSelectedImage, kBlack), nullptr, nullptr, nullptr);
            tab.SetTextStyles(m_darkStyle, nullptr, nullptr, nullptr);
        } else {
            tab.SetImages(nullptr, GetSourceImage(kPressedImage, kBlack), nullptr, nullptr);
            tab.SetTextStyles(m_lightStyle, &m_darkStyle, nullptr, nullptr);
        }
    }
}

void CImportTabBar::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (CImage* bar = GetSourceImage(kBarImage, kUndecodedColor)) {
        bar->Draw(dc, x, y, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}
