// The photo item's page: the title bar, the date line, the picture, the text, the source line,
// the comment badge and a spacer in a scrolled panel, and the tab bar with the previous photo,
// the slideshow, the album and the next photo.
#include "screens/album/PhotoItemScreen.h"

#include "screens/common/PageControls.h"
#include "ui/ButtonImages.h"
#include "ui/CountBadge.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr int kTabBarSpace = 75;
constexpr int kDateHeight = 39;
constexpr COLORREF kDateBackground = 0xD2BFA4;
constexpr COLORREF kDateColor = 0xF7F5F3;
constexpr int kTextMarginSide = 18;
constexpr int kTextMarginTop = 28;
constexpr int kTextMarginBottom = 26;
constexpr int kTextLineSpacing = 1;
constexpr int kBadgeMargin = 15;
constexpr int kBadgeHeight = 29;
constexpr int kSpacerHeight = 16;
constexpr const char16_t* kSourcePrefix = u"출처 : ";

// The tabs: {normal, pressed}; the previous and next ones only when there is such a photo.
constexpr CImagePair kPreviousTab{58, 59};
constexpr CImagePair kSlideshowTab{152, 153};
constexpr CImagePair kAlbumTab{99, 100};
constexpr CImagePair kNextTab{131, 132};

// The tab pictures keep their transparency: they stand on the tab bar's own background.
CImage* TabPicture(int id)
{
    return GetSourceImage(id, kUndecodedColor);
}

} // namespace

// Runs again for each photo the page shows. The old controls are taken out of the screen's
// children before DeleteAll frees them, so the screen never holds a freed control. The title bar
// has to come first because AddRows reads its bottom edge. The flag is cleared last: the page now
// shows the new photo, so taps are taken again.
void CPhotoItemScreen::Build()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, m_shown.title, &kBackButtonImages,
                      IsOwnPage() ? &kDeleteModeRightImages : nullptr);
    // Wraps a command so that TakesTap is asked at the moment of the tap, not while the page is
    // built.
    const auto tapped = [this](void (CPhotoItemScreen::*action)()) {
        return [this, action] {
            if (TakesTap()) {
                (this->*action)();
            }
        };
    };
    // On another member's page the right button has neither images nor an action.
    m_titleBar->SetButtonActions(tapped(&CPhotoItemScreen::GoBackToOpener),
                                 IsOwnPage() ? tapped(&CPhotoItemScreen::AskDelete)
                                             : std::function<void()>());
    AddChild(m_titleBar);
    AddRows();
    AddTabBar();
    m_stepping = false;
}

// Fills the panel from top to bottom in the order of the AppendChild calls; the rows give 0 as
// their own top and leave the stacking to the panel.
void CPhotoItemScreen::AddRows()
{
    const int top = m_titleBar->m_rect.bottom;
    // The view starts under the title bar and stops 75 pixels above the page's end for the tab
    // bar: a page 800 high would give a bottom of 725.
    const RECT rect{0, top, GetWidth(), GetPageHeight(*this) - kTabBarSpace};
    CVerticalPanel* panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, rect);
    m_panel = panel;

    const CPhotoItemResult& photo = m_photo;
    CLabel* date = AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kPictureWidth, kDateHeight},
                                CString(u"   ") + FormatPhotoTime(photo.w_time),
                                GetTableFont(&CFontTable::GetFont20), kDateColor, kLeftLine);
    date->m_transparent = 0;
    date->m_backgroundColor = kDateBackground;
    panel->AppendChild(date);

    AddPicture();

    // A member rather than a local, because the text rows are handed its address. It is filled
    // before the first AddTextRow, and the message and the source line share it.
    m_textStyle = MakeTransparentStyle(kDateText, kMiddle);
    m_textStyle.m_lineSpacing = kTextLineSpacing;
    m_textStyle.m_marginLeft = kTextMarginSide;
    m_textStyle.m_marginTop = kTextMarginTop;
    m_textStyle.m_marginRight = kTextMarginSide;
    m_textStyle.m_marginBottom = kTextMarginBottom;
    AddTextRow(photo.bo_msg);
    // Exactly "Y" adds the source line; an empty or different value leaves the row out.
    if (photo.source_yn == u"Y") {
        AddTextRow(CString(kSourcePrefix) + photo.source_title);
    }

    auto* badge = m_controls.Add(new CCountBadge);
    badge->SetCount(photo.tot_coms);
    badge->SetMargin(kBadgeMargin);
    badge->Place(ID_BADGE, kPictureWidth, 0, kBadgeHeight);
    badge->m_clicked.Set([this, badge] {
        // Read before the tap is taken: taking it may build the page anew.
        const bool showsPlus = badge->ShowsPlus();
        if (TakesTap()) {
            OnBadge(showsPlus);
        }
    });
    panel->AppendChild(badge);

    CLabel* spacer = AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kPictureWidth, kSpacerHeight}, CString(),
                                  GetTableFont(&CFontTable::GetFont24), kDateText, kLeftLine);
    spacer->m_transparent = 0;
    spacer->m_backgroundColor = kScreenGrey;
    panel->AppendChild(spacer);
}

// Decodes the picture's bytes anew for the page. The previous image can be dropped here because
// Build has already deleted the button that was given it. Without bytes the size stays 0 by 0 and
// the button is made with null images and no area.
void CPhotoItemScreen::AddPicture()
{
    m_picture.reset();
    if (!m_shown.picture.empty()) {
        m_picture =
            std::make_unique<CImage>(m_shown.picture.data(), static_cast<int>(m_shown.picture.size()));
    }
    SIZE size{0, 0};
    if (m_picture != nullptr) {
        m_picture->GetSize(&size);
    }
    // Only wider pictures are resized; a narrower one keeps its size. For 1600 by 1200 the height
    // is 1200 * 480 / 1600 = 360. The product is taken in 64 bits so that a very tall picture
    // can't overflow it.
    if (size.cx > kPictureWidth) {
        // Shown 480 wide, its shape kept.
        const int height = static_cast<int>(static_cast<long long>(size.cy) * kPictureWidth / size.cx);
        m_picture->ResizeByThumbnail(kPictureWidth, height);
        // Read back so that the button takes the size the image really has now.
        m_picture->GetSize(&size);
    }
    auto* picture = m_controls.Add(new CImageButton);
    picture->SetImages(m_picture.get(), m_picture.get(), nullptr, nullptr);
    // Centres the picture in the 480 pixels: one 300 wide starts at 240 - 150 = 90.
    picture->Create(ID_PICTURE, kPictureWidth / 2 - size.cx / 2, 0, size.cx, size.cy);
    picture->m_clicked.Set([this] {
        if (TakesTap()) {
            OpenViewer();
        }
    });
    m_panel->AppendChild(picture);
}

void CPhotoItemScreen::AddTextRow(const CString& text)
{
    CLabel* label = AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kPictureWidth, 1}, text,
                                 GetTableFont(&CFontTable::GetFont24), kDateText, kMiddle);
    // The height of 1 above is a placeholder. The style is set before FitHeight so that its
    // margins and line spacing count in the fitted height.
    label->SetTextStyle(&m_textStyle);
    label->FitHeight();
    m_panel->AppendChild(label);
}

// The tabs are added in the order of ETab, whose values OnTab is given. A missing neighbour's tab
// is hidden rather than left out, so the numbers don't shift: without a previous photo the
// slideshow is still tab 1.
void CPhotoItemScreen::AddTabBar()
{
    m_tabBar = m_controls.Add(new CTabBar);
    m_tabBar->SetTabCount(4);
    m_tabBar->PlaceAtBottom(ID_TAB_BAR);
    m_tabBar->m_tabChosen.Set([this](int tab) {
        if (TakesTap()) {
            OnTab(tab);
        }
    });
    // A tab without a photo to go to is an empty slot: neither drawn nor pressed.
    const auto addTab = [this](const CImagePair& images, bool shown) {
        CControl* tab =
            m_tabBar->AddTab(TabPicture(images.normal), TabPicture(images.pressed), nullptr, nullptr);
        tab->m_visible = shown ? 1 : 0;
    };
    addTab(kPreviousTab, m_previousPhoto != 0);
    addTab(kSlideshowTab, true);
    addTab(kAlbumTab, true);
    addTab(kNextTab, m_nextPhoto != 0);
    AddChild(m_tabBar);
}
