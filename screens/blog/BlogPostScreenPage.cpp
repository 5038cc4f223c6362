// The blog post's page: the title bar, the date line, the body's texts and pictures, the video
// notice, the source line, the comment badge and the bar to the previous post, the list and the
// next post.
#include "screens/blog/BlogPostScreen.h"

#include "screens/common/PageControls.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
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

#include <algorithm>

namespace {

constexpr int kTitleBarHeight = 72;
constexpr int kBottomBarSpace = 75;
constexpr COLORREF kDateBackground = 0xD2BFA4;
constexpr COLORREF kDateTextColor = 0xF7F5F3;
constexpr int kDateHeight = 39;
constexpr int kBodyWidth = 480;
// Pictures are centred in this width and not in kBodyWidth: one 400 wide starts at (450 - 400) / 2
// = 25.
constexpr int kPictureArea = 450;
constexpr int kBodyLineSpacing = 40;
constexpr RECT kVideoRect{16, 0, 466, 70};
constexpr int kVideoGap = 20;
constexpr RECT kEmptyRect{0, 187, 480, 428};
constexpr int kSpacerHeight = 16;
constexpr int kBadgeHeight = 29;
constexpr int kBadgeMargin = 15;
// Image numbers, normal then pressed, in the order BuildScreen adds the tabs. A further pair also
// needs the count given to SetTabCount raised.
constexpr CImagePair kBarTabs[] = {{58, 59}, {112, 113}, {131, 132}};

HFONT Font(HFONT& (CFontTable::*getter)())
{
    return GetTableFont(getter);
}

} // namespace

// The children are detached before DeleteAll destroys them, so the screen keeps no pointer to a
// dead control. The unowned pointers into the same list go with them; with m_pieceControls empty,
// LayInPicture walks nothing until AddBody has filled it again.
void CBlogPostScreen::ClearPage()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_pieceControls.clear();
    m_bodyTop = nullptr;
    m_panel = nullptr;
}

// Builds the page from the answer m_postRequest holds. m_pieces and m_pictureUrls must already
// belong to the same post: AddBody walks the first, and the picture slots are counted from the
// second.
void CBlogPostScreen::BuildScreen()
{
    ClearPage();
    // The buttons that showed the earlier pictures are gone: so may their pictures. The new ones
    // come in once the page shows.
    m_pictures.clear();
    // One null slot per address; AddPictureButton takes null to mean a picture that is not in.
    m_pictures.resize(m_pictureUrls.size());
    const CBlogPostResult& post = m_postRequest.GetPost();

    auto* title = m_controls.Add(new CTitleBar);
    title->Setup(ID_TITLE_BAR, post.title.GetString(), &kBackButtonImages,
                 IsOwnBlog() ? &kDeleteModeRightImages : nullptr);
    title->SetButtonActions(
        [this] {
            // The picture call is dropped before the screen is left, not after.
            DropPictures();
            GetScreenManager()->GoBack(0, nullptr);
        },
        [this] { AskDelete(); });
    AddChild(title);

    // Runs from under the title bar to the space kept for the bottom bar: at a screen height of
    // 800, from 72 to 725.
    CVerticalPanel* panel =
        AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                       RECT{0, kTitleBarHeight, GetWidth(), GetHeight() - kBottomBarSpace});
    panel->SetSpacing(0);
    m_panel = panel;

    m_dateStyle.Set(kDateTextColor, kLeftLine, false, 0);
    m_dateStyle.m_backgroundColor = kDateBackground;
    CLabel* date =
        AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kBodyWidth, kDateHeight},
                     FormatDateLine(post.write_dt), Font(&CFontTable::GetFont20), kDateTextColor, kLeftLine);
    // The whole line in its colour, the text over it.
    date->m_transparent = 0;
    date->m_backgroundColor = kDateBackground;
    m_dateStyle.m_transparent = 1;
    date->SetTextStyle(&m_dateStyle);
    panel->AppendChild(date);
    // Set before AddBody, which moves it on to the video notice if there is one. A picture that
    // opens the body is inserted after this control.
    m_bodyTop = date;

    AddBody(*panel);

    if (post.scrap_yn != 0) {
        CLabel* source = AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kBodyWidth, 40},
                                      u"출처 : " + post.title, Font(&CFontTable::GetFont24), 0x71706D, 4);
        source->SetTextStyle(&m_bodyStyle);
        source->FitHeight();
        panel->AppendChild(source);
    }
    if (post.comment_auth != 0) {
        auto* badge = m_controls.Add(new CCountBadge);
        badge->SetCount(post.comment_cnt);
        badge->SetMargin(kBadgeMargin);
        badge->Place(ID_BADGE, kBodyWidth, 0, kBadgeHeight);
        // Whether the plus shows is asked at the click, not now. The captured badge lives in
        // m_controls until ClearPage.
        badge->m_clicked.Set([this, badge] { OnBadge(badge->ShowsPlus()); });
        panel->AppendChild(badge);
    }
    auto* spacer = m_controls.Add(new CLabel);
    spacer->m_backgroundColor = kScreenGrey;
    spacer->CreateAutoId(0, 0, kBodyWidth, kSpacerHeight);
    panel->AppendChild(spacer);

    // A child of the screen and not of the panel, so it does not scroll with the body.
    auto* bar = m_controls.Add(new CTabBar);
    bar->PlaceAtBottom(ID_BOTTOM_BAR);
    bar->m_tabChosen.Bind(*this, &CBlogPostScreen::OnBottomBar);
    bar->SetTabCount(3);
    for (const CImagePair& tab : kBarTabs) {
        bar->AddTab(GetSourceImage(tab.normal, kUndecodedColor), GetSourceImage(tab.pressed, kUndecodedColor),
                    nullptr, nullptr);
    }
    AddChild(bar);
    Invalidate();
    GetScreenManager()->CompleteTransition();
}

// Keeps m_pieceControls parallel to m_pieces, one entry per piece: text, picture, text gives
// label, null, label. LayInPicture uses one index for both, so a piece skipped without an entry
// would shift every later picture.
void CBlogPostScreen::AddBody(CVerticalPanel& panel)
{
    const CBlogPostResult& post = m_postRequest.GetPost();
    if (post.video_attached == u"y") {
        m_videoStyle.Set(kMutedText, 0, true, 0);
        m_videoStyle.m_transparent = 1;
        m_videoStyle.m_marginTop = 30;
        m_videoStyle.m_marginRight = 15;
        CLabel* video =
            AddTextLabel(m_controls, nullptr, 0, kVideoRect,
                         u"동영상이 첨부되었습니다. 첨부된 동영상은 유선 오리보에서 확인가능합니다.",
                         Font(&CFontTable::GetFont24Bold), kMutedText, 0);
        video->SetTextStyle(&m_videoStyle);
        panel.AppendChildWithGap(video, kVideoGap);
        m_bodyTop = video;
    }
    if (m_pieces.empty()) {
        // The id 101 is also what a second picture would get; the two cannot meet, since a body
        // without pieces has no place for a picture.
        CLabel* empty =
            AddEmptyMessage(m_controls, *this, ID_EMPTY_BODY, kEmptyRect, u"내용 없음", m_emptyStyle);
        empty->m_transparent = 1;
        return;
    }
    m_bodyStyle.Set(kDateText, DT_VCENTER, false, kBodyLineSpacing);
    m_bodyStyle.m_backgroundColor = kScreenGrey;
    m_bodyStyle.m_transparent = 1;
    m_bodyStyle.m_marginLeft = 18;
    m_bodyStyle.m_marginTop = 28;
    m_bodyStyle.m_marginRight = 18;
    m_bodyStyle.m_marginBottom = 26;
    // The texts now; each picture takes its place between them when it comes in.
    for (const SMarkupPiece& piece : m_pieces) {
        if (piece.picture) {
            m_pieceControls.push_back(nullptr);
            continue;
        }
        CLabel* text = AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kBodyWidth, 40}, piece.text,
                                    Font(&CFontTable::GetFont24), kDateText, DT_VCENTER);
        // The style is set before the height is fitted; the 40 above is only a starting height.
        text->SetTextStyle(&m_bodyStyle);
        text->FitHeight();
        panel.AppendChild(text);
        m_pieceControls.push_back(text);
    }
}

// The index counts pictures only, while the two vectors count all pieces, so the place is found by
// walking. In text, picture, text, picture, index 1 is piece 3 and goes after the label of piece
// 2. An index without a piece changes nothing.
void CBlogPostScreen::LayInPicture(int index)
{
    // The picture's piece, and the control nearest before it on the page.
    CControl* before = m_bodyTop;
    int picture = 0;
    for (std::size_t piece = 0; piece < m_pieces.size() && piece < m_pieceControls.size(); ++piece) {
        if (m_pieces[piece].picture && picture++ == index) {
            CControl* button = AddPictureButton(index);
            // The button is recorded only once the panel has taken it, so no later picture is
            // anchored to a control outside the panel.
            if (m_panel != nullptr && before != nullptr && button != nullptr &&
                m_panel->InsertChildAfter(before, button)) {
                m_pieceControls[piece] = button;
                Invalidate();
            }
            return;
        }
        // A picture not in is passed over. If picture 1 directly follows a missing picture 0, it
        // goes after the text before both; should picture 0 still come, it is inserted after that
        // same text and so lands ahead of picture 1.
        if (m_pieceControls[piece] != nullptr) {
            before = m_pieceControls[piece];
        }
    }
}

// The index must lie within m_pictures; it is not checked here. The button only borrows the image,
// which m_pictures owns.
CControl* CBlogPostScreen::AddPictureButton(int index)
{
    CImage* image = m_pictures[static_cast<std::size_t>(index)].get();
    if (image == nullptr) {
        return nullptr;
    }
    SIZE size{};
    image->GetSize(&size);
    // A picture 600 wide gets a button 400 wide; one 200 wide keeps its width and starts at 125.
    const int width = std::min<int>(size.cx, kMaxPictureWidth);
    auto* button = m_controls.Add(new CImageButton);
    button->SetImages(image, nullptr, nullptr, nullptr);
    button->Create(ID_FIRST_PICTURE + index, (kPictureArea - width) / 2, 0, width, size.cy);
    button->m_clicked.Set([this, index] { OpenPhoto(index); });
    return button;
}
