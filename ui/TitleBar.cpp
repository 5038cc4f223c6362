/*
 * Builds the bar from a title label and two image buttons, and turns their presses into one
 * callback. Setup records the title, the pictures and which buttons exist before it calls Create;
 * OnCreate then reads those flags to place and show the children. Later calls change pictures,
 * text or visibility on the same child objects, which are members of the bar. Presses arrive in
 * OnCommand, which passes a left or right code to m_pressed.
 */
#include "ui/TitleBar.h"

#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"

#include <utility>

namespace {

constexpr int kImageTitleBar = 178;
constexpr UINT kTitleFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

CImage* GetStoreImage(int id, COLORREF color)
{
    return GetSourceImage(id, color);
}

HFONT GetTitleFont()
{
    CFontTable* fonts = CFontTable::GetInstance();
    return fonts != nullptr ? fonts->GetFont32() : nullptr;
}

} // namespace

CTitleBar::~CTitleBar()
{
    // The members are children: the list must not outlive them.
    m_children.RemoveAll();
}

bool CTitleBar::Setup(int id, LPCWSTR title, const CImagePair* left, const CImagePair* right)
{
    // With this at 0 OnCreate makes a single title label, under kTitleId.
    m_twoLines = 0;
    m_title.m_text = title != nullptr ? CString(title) : CString();
    m_title.m_transparent = 1;
    m_title.SetStyle(GetTitleFont(), kPaleText, kTitleFormat, 1, 0, 0, 0);
    SetPairImages(left, right);
    // Comes last because OnCreate depends on the title and the button flags set above.
    return Create(id, 0, 0, 480, 72);
}

void CTitleBar::SetPairImages(const CImagePair* left, const CImagePair* right)
{
    // A null pair leaves that button's pictures and flag as they were; the flag is only ever
    // raised here, never cleared.
    if (left != nullptr) {
        m_hasLeftButton = 1;
        m_leftButton.SetImages(GetStoreImage(left->normal, kUndecodedColor),
                               GetStoreImage(left->pressed, kUndecodedColor), nullptr, nullptr);
    }
    if (right != nullptr) {
        m_hasRightButton = 1;
        m_rightButton.SetImages(GetStoreImage(right->normal, kUndecodedColor),
                                GetStoreImage(right->pressed, kUndecodedColor), nullptr, nullptr);
    }
}

void CTitleBar::SetButtonImages(const CImagePair* left, const CImagePair* right)
{
    SetPairImages(left, right);
    Invalidate();
}

void CTitleBar::ShowRightButton(bool shown)
{
    // Call it after the bar is created: OnCreate sets the visibility again from m_hasRightButton,
    // which this leaves alone.
    m_rightButton.m_visible = shown ? 1 : 0;
    m_rightButton.OnShow(shown);
}

void CTitleBar::SetTitleText(CString text)
{
    m_title.m_text = std::move(text);
    m_title.Invalidate();
}

bool CTitleBar::OnCreate()
{
    // The layout is symmetric: the left button starts 14 pixels in, the right one ends at 385 + 81
    // = 466, 14 short of 480, and the title spans 100 to 380, centred on 240.
    m_leftButton.Create(kLeftButtonId, 14, 9, 81, 52);
    AddChild(&m_leftButton);
    m_leftButton.m_visible = m_hasLeftButton;
    m_leftButton.OnShow(m_hasLeftButton != 0);
    m_rightButton.Create(kRightButtonId, 385, 9, 81, 52);
    AddChild(&m_rightButton);
    // The button is a child even when hidden, so ShowRightButton can bring it up later.
    m_rightButton.m_visible = m_hasRightButton;
    m_rightButton.OnShow(m_hasRightButton != 0);
    if (m_twoLines != 0) {
        m_title.Create(kFirstLineId, 100, 17, 280, 35);
        AddChild(&m_title);
        m_secondLabel.Create(kSecondLineId, 100, 17, 280, 35);
        AddChild(&m_secondLabel);
    } else {
        m_title.Create(kTitleId, 100, 17, 280, 35);
        AddChild(&m_title);
    }
    return true;
}

void CTitleBar::Release()
{
    CContainer::Release();
}

void CTitleBar::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    // The background goes first because the children are painted over it; without the image they
    // are still painted.
    if (CImage* background = GetStoreImage(kImageTitleBar, kScreenGrey)) {
        background->Draw(dc, x, y, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}

void CTitleBar::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    ETitleBarCode code = TITLEBAR_LEFT;
    if (sender->m_id == kRightButtonId) {
        code = TITLEBAR_RIGHT;
    } else if (sender->m_id != kLeftButtonId) {
        // Commands from other children stop here, so m_pressed receives only the two button codes.
        return;
    }
    m_pressed.Call(code);
}

void CTitleBar::SetButtonActions(std::function<void()> onLeft, std::function<void()> onRight)
{
    // The actions are moved into the stored callback, which owns them from then on, so whatever
    // they capture must live as long as the callback can be called.
    m_pressed.Set([onLeft = std::move(onLeft), onRight = std::move(onRight)](ETitleBarCode code) {
        const std::function<void()>& action = code == TITLEBAR_LEFT ? onLeft : onRight;
        // Calling an empty std::function throws, so an action not given is skipped.
        if (action) {
            action();
        }
    });
}
