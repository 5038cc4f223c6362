// The home page's layout: CHomeScreen::BuildPage and the blocks it stacks into the scrolled
// panel, from the home-page answer.
#include "screens/home/page/HomeScreen.h"

#include "screens/common/MemberTabBar.h"
#include "screens/common/PageControls.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/HomeMenuButton.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include "service/http/ServiceHosts.h"

#include <algorithm>

namespace {

constexpr int kTitleStripTop = 68;
constexpr int kTitleStripHeight = 68;
constexpr int kTitleImage = 676;
constexpr int kScrollTop = 124;
// Taken off the screen height to get the view's height: on a screen 800 high the view is 640 high
// and runs from 124 to 764.
constexpr int kScrollHeightLess = 160;
constexpr int kNoPictureImage = 653;
constexpr int kPicturePlaceholder = 214;
constexpr int kDiaryIcon = 762;
constexpr int kPhotoIcon = 763;
constexpr CImagePair kLogoutImages{709, 710};
constexpr CImagePair kContactImages{711, 712};
constexpr COLORREF kCaptionColor = kDateText;
constexpr COLORREF kCounterCaptionColor = 0x7A7873;
constexpr COLORREF kContactColor = 0xB29973;
constexpr COLORREF kEmptyColor = 0xB9B6B1;
constexpr int kPictureX = 20;
constexpr int kPictureWidth = 105;
// The picture's height also sets the profile block's: 90 goes with a block of 137, 158 with one of
// 200. Change them together, since the counters sit below the picture.
constexpr int kShortPicture = 90;
constexpr int kTallPicture = 158;
constexpr int kMenuSlotWidth = 222;
constexpr int kMenuSlotHeight = 69;
// Filled left to right, upper row first. A slot is 222 by 69, so the left column ends at 237,
// before 244, and the upper row at 85, before 95.
constexpr POINT kMenuSlots[] = {{15, 16}, {244, 16}, {15, 95}, {244, 95}};
// The first three follow the board order used in AddMenuBlock; the fourth belongs to the contact
// button.
constexpr const WCHAR* kMenuCaptions[] = {u"방명록", u"다이어리", u"사진첩", u"연락하기"};
// The caption's height of 22 and a gap of 12, so the first row starts at 34.
constexpr int kRowTop = 22 + 12;
constexpr int kRowPitch = 42;

// Only 20 and 32 have cases of their own; 24 and any other height get the 24 font.
HFONT FontOfHeight(int height)
{
    switch (height) {
    case 20:
        return GetTableFont(&CFontTable::GetFont20);
    case 32:
        return GetTableFont(&CFontTable::GetFont32);
    default:
        return GetTableFont(&CFontTable::GetFont24);
    }
}

CString FormatNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

// The picture address the service gives a member without a picture.
CString GetNoPictureUrl()
{
    // The result is compared with door_img as a whole string, so a different host or path in the
    // answer counts as a real picture.
    return CString(u"http://") + GetServiceHostSettings().pictureHost + u"/no_img.jpg";
}

CString CleanRowTitle(const CString& title)
{
    // Line breaks are dropped without a space in their place, so two lines run together. A title
    // made only of line breaks ends up empty and gets the substitute text.
    CString text = title;
    text.Remove(u'\r');
    text.Remove(u'\n');
    return text.IsEmpty() ? CString(u"내용 없음") : text;
}

CImage* GreyBackedImage(int id)
{
    return GetSourceImage(id, kScreenGrey);
}

} // namespace

void CHomeScreen::ClearPage()
{
    // The screen lets go of its children before the list deletes them. The row kinds are emptied
    // too, because AddRecentRow appends and old entries would shift the new rows.
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_tabBar = nullptr;
    m_rowKinds.clear();
}

// The order matters: AddTitle stores the owner's name, AddScrollPanel creates the panel that the
// blocks are put into, and the menu block is placed from the profile block's rectangle. The tab
// bar step comes last because it may append the logout button below the posts and then lengthens
// the panel. The transition completes only when all of this is in place.
void CHomeScreen::BuildPage()
{
    ClearPage();
    AddTitle();
    AddScrollPanel();
    const CContainer* profile = AddProfileBlock();
    AddMenuBlock(*profile);
    AddPhotoStory();
    AddRecentPosts();
    AddTabBar();
    GetScreenManager()->CompleteTransition();
}

// The rectangle holds edges, while Create takes a size, so {14, 0, 214, 22} becomes 200 by 22. An
// id of 0 asks for an automatic one. The label belongs to m_controls, and the returned pointer is
// only for further styling.
CLabel* CHomeScreen::AddLabel(CContainer& parent, int id, const RECT& rect, const CString& text,
                              int fontHeight, COLORREF color, UINT format)
{
    auto* label = m_controls.Add(new CLabel);
    label->m_text = text;
    label->m_transparent = 1;
    label->SetStyle(FontOfHeight(fontHeight), color, format, 0, 0, 0, 0);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (id != 0) {
        label->Create(id, rect.left, rect.top, width, height);
    } else {
        label->CreateAutoId(rect.left, rect.top, width, height);
    }
    parent.AddChild(label);
    return label;
}

// The block starts at 0, 0 and has no parent yet; the caller must place it in the panel. Each
// block made here has a separator drawn after its own painting.
CContainer* CHomeScreen::NewBlock(int id, int width, int height)
{
    auto* block = m_controls.Add(new CContainer);
    if (id != 0) {
        block->Create(id, 0, 0, width, height);
    } else {
        block->CreateAutoId(0, 0, width, height);
    }
    block->m_postPaint = &DrawBottomSeparator;
    return block;
}

void CHomeScreen::AddTitle()
{
    const CHomeMainResult& data = GetHomeData();
    // Kept apart from the answer because OpenPhotoItem passes it on.
    m_ownerName = data.ma_name;
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, (data.ma_name + u"님의 홈뜰").GetString(), &kBackButtonImages, nullptr);
    m_titleBar->SetButtonActions([this] { Leave(); });
    AddChild(m_titleBar);

    auto* strip = m_controls.Add(new CContainer);
    strip->CreateAutoId(0, kTitleStripTop, CTabBar::kWidth, kTitleStripHeight);
    // The strip is a child of the title bar and not of the scrolled panel, so the page title does
    // not scroll with the blocks.
    m_titleBar->AddChild(strip);
    CLabel* title =
        AddLabel(*strip, kTitleLabelId, RECT{0, 0, 480, 57}, data.hp_title, 32, kCaptionColor, kCentredLine);
    title->m_ellipsis = 1;
    title->m_image = GreyBackedImage(kTitleImage);
}

void CHomeScreen::AddScrollPanel()
{
    // The leading :: is needed: inside the class, the plain name would find this method and not
    // the shared function.
    m_panel = ::AddScrollPanel(m_controls, *this, kScrollViewId, kPanelId,
                               RECT{0, kScrollTop, GetWidth(), kScrollTop + GetHeight() - kScrollHeightLess},
                               &m_scrollView);
}

CContainer* CHomeScreen::AddProfileBlock()
{
    const CHomeMainResult& data = GetHomeData();
    // A tall block needs both a real picture and a propyl_type other than "1". AddPicture makes
    // the same two tests, so the two must stay in step.
    const bool tall = data.door_img != GetNoPictureUrl() && data.propyl_type != u"1";
    CContainer* block = NewBlock(0, 450, tall ? 200 : 137);
    const CControl* picture = AddPicture(*block);
    // The comment and the counters take their position from the finished picture, so it has to be
    // created first.
    AddComment(*block, picture->m_rect);
    AddVisitCounters(*block, picture->m_rect);
    m_panel->AppendChildWithGap(block, 13);
    return block;
}

CControl* CHomeScreen::AddPicture(CContainer& block)
{
    const CHomeMainResult& data = GetHomeData();
    // Without a picture, a local image in a label takes the grid's place, and no web address is
    // requested for it. Both branches use the same id and left edge.
    if (data.door_img == GetNoPictureUrl()) {
        auto* label = m_controls.Add(new CLabel);
        label->m_transparent = 1;
        label->m_image = GetSourceImage(kNoPictureImage, kUndecodedColor);
        label->Create(kPictureId, kPictureX, 0, kPictureWidth, kShortPicture);
        block.AddChild(label);
        return label;
    }
    const int height = data.propyl_type == u"1" ? kShortPicture : kTallPicture;
    CSimpleArray<CString> urls;
    // A grid of one cell, used here to show a single web picture, so the list holds just one
    // address.
    urls.Add(data.door_img);
    auto* grid = m_controls.Add(new CWebImageGrid);
    grid->Setup(kPictureId, kPictureX, 0, kPictureWidth, height, 1, 1, 1, kPictureWidth, height,
                kPictureFrameColor, urls, kPicturePlaceholder);
    block.AddChild(grid);
    return grid;
}

void CHomeScreen::AddComment(CContainer& block, const RECT& picture)
{
    const CHomeMainResult& data = GetHomeData();
    // Without a picture the comment is narrower, is not centred vertically, has a different last
    // style argument and gets a line break at its end. The style is a member because the label is
    // given its address.
    const bool noPicture = data.door_img == GetNoPictureUrl();
    const int width = noPicture ? 300 : 320;
    m_commentStyle.Set(kDarkText, noPicture ? 0 : DT_VCENTER, true, noPicture ? 30 : 0);
    m_commentStyle.m_backgroundColor = kScreenGrey;
    CLabel* comment = AddLabel(block, kCommentId, RECT{139, picture.top, 139 + width, picture.bottom},
                               noPicture ? data.ma_com + u"\n" : data.ma_com, 24, kDarkText, 0);
    comment->SetTextStyle(&m_commentStyle);
}

void CHomeScreen::AddVisitCounters(CContainer& block, const RECT& picture)
{
    const CHomeMainResult& data = GetHomeData();
    // The counters start 15 below the picture: a picture 90 high gives 105 to 127 in a block of
    // 137, and one 158 high gives 173 to 195 in a block of 200.
    const int top = picture.bottom + 15;
    const auto place = [top](int x) { return RECT{x, top, x + 221, top + 22}; };
    AddLabel(block, kTodayCaptionId, place(19), u"Today", 20, kCounterCaptionColor, kLeftLine);
    AddLabel(block, kVisitCountId, place(25), FormatNumber(data.to_visit), 20, kLinkBlue, kCentredLine);
    AddLabel(block, kTotalCaptionId, place(242), u"Total", 20, kCounterCaptionColor, kLeftLine);
    AddLabel(block, kVisitCountId, place(250), FormatNumber(data.tot_visit), 20, kLinkBlue, kCentredLine);
}

void CHomeScreen::AddMenuBlock(const CContainer& profile)
{
    const CHomeMainResult& data = GetHomeData();
    const int open[] = {data.visit_bopen, data.diary_bopen, data.photo_bopen};
    const int newCounts[] = {data.new_visitbook_cnt, data.new_diary_cnt, data.new_photo_cnt};
    const int totals[] = {data.total_visitbook_cnt, data.total_diary_cnt, data.total_photo_cnt};
    // Only the exact value 1 counts as open, the same test as in the loop below; a difference
    // between the two would make the block's height wrong.
    const int openCount = static_cast<int>(std::count(std::begin(open), std::end(open), 1));
    const bool otherMember = m_ownerId != ReadSettingValue(kSettingMyId);
    // The member's own page with no open board has no menu block. Another member's page has one in
    // any case, for the contact button.
    if (!otherMember && openCount == 0) {
        return;
    }
    const int slotsUsed = openCount + (otherMember ? 1 : 0);
    // Up to two buttons fit in one row and a height of 100; a third needs the second row and 187.
    // Three boards and the contact button fill all four slots at most.
    CContainer* block = NewBlock(0, 480, slotsUsed > 2 ? 187 : 100);
    // This block is positioned by hand, 5 below the profile. Its bottom still holds the bare
    // height, so adding the top turns it into an edge: top 155 and height 187 give bottom 342.
    block->m_rect.top = profile.m_rect.bottom + 5;
    block->m_rect.bottom += block->m_rect.top;
    m_panel->AddChild(block);

    // The guestbook's, the diary's and the album's, in board order.
    static constexpr void (CHomeScreen::*kMenuOpeners[])() = {
        &CHomeScreen::OpenGuestbook, &CHomeScreen::OpenDiary, &CHomeScreen::OpenAlbum};
    // The board picks the id, caption, counts and action, while the slot picks only the position.
    // With the diary closed, the album keeps its own id but moves up to the second slot.
    int slot = 0;
    for (int board = 0; board < 3; ++board) {
        if (open[board] != 1) {
            continue;
        }
        auto* button = m_controls.Add(new CHomeMenuButton);
        button->Setup(kGuestbookButtonId + board, kMenuSlots[slot].x, kMenuSlots[slot].y,
                      kMenuCaptions[board], FormatNumber(newCounts[board]), FormatNumber(totals[board]), 0);
        button->m_clicked.Bind(*this, kMenuOpeners[board]);
        block->AddChild(button);
        ++slot;
    }
    if (!otherMember) {
        return;
    }
    auto* contact = m_controls.Add(new CTextButton);
    // The slot now points just past the last board button, so the contact button follows without a
    // gap.
    contact->Place(kContactButtonId, kMenuSlots[slot].x, kMenuSlots[slot].y, kMenuSlotWidth, kMenuSlotHeight);
    contact->m_clicked.Bind(*this, &CHomeScreen::OpenContact);
    contact->SetImages(GreyBackedImage(kContactImages.normal), GreyBackedImage(kContactImages.pressed),
                       nullptr, nullptr);
    contact->m_caption = kMenuCaptions[3];
    contact->m_font = FontOfHeight(20);
    CTextStyle caption = MakeTransparentStyle(kContactColor, kCentredLine);
    caption.m_marginLeft = 13;
    contact->SetTextStyles(caption, nullptr, nullptr, nullptr);
    block->AddChild(contact);
}

void CHomeScreen::AddPhotoStory()
{
    const CHomeMainResult& data = GetHomeData();
    // A count of zero leaves out the whole block, caption included, unlike the recent posts, which
    // keep theirs.
    if (data.photo_story_cnt == 0) {
        return;
    }
    CContainer* block = NewBlock(kBlockId, 480, 200);
    CLabel* caption =
        AddLabel(*block, kStoryCaptionId, RECT{14, 0, 214, 22}, u"포토스토리", 20, kCaptionColor, kLeftLine);
    caption->m_ellipsis = 1;
    // Never more pictures than the answer holds, whatever count it announces.
    const int count = std::min(data.photo_story_cnt, data.stories.GetSize());
    CSimpleArray<CString> urls;
    for (int i = 0; i < count; ++i) {
        urls.Add(data.stories[i].photo_story_img);
    }
    auto* mosaic = m_controls.Add(new CPhotoMosaicPanel);
    mosaic->SetLayout(data.photo_story_type);
    mosaic->SetImageUrls(urls);
    mosaic->Create(kStoryPanelId, 16, 30, 480, 140);
    // The mosaic reports the chosen cell, and OnStoryCommand takes 1 off it to find the story, so
    // the addresses must stay in the answer's order.
    mosaic->m_cellChosen.Bind(*this, &CHomeScreen::OnStoryCommand);
    block->AddChild(mosaic);
    m_panel->AppendChildWithGap(block, 14);
}

void CHomeScreen::AddRecentPosts()
{
    const CHomeMainResult& data = GetHomeData();
    CContainer* block = NewBlock(kBlockId, 480, 140);
    AddLabel(*block, kRecentCaptionId, RECT{14, 0, 214, 22}, u"최근 게시물", 20, kCaptionColor, kLeftLine);
    // The smaller of the announced count and the entries received, and never below zero: 5
    // announced with 3 received gives 3 rows.
    const int rows = std::max(0, std::min(data.update_news_cnt, data.news.GetSize()));
    for (int i = 0; i < rows; ++i) {
        AddRecentRow(*block, i, data.news[i]);
    }
    // The notice stands in for missing rows, so the block is never left with its caption alone.
    if (rows == 0) {
        AddLabel(*block, 0, RECT{16, 22, 496, 202}, u"최근 4주간 업데이트 내역이 없습니다.", 24, kEmptyColor,
                 kCentredLine);
    }
    m_panel->AppendChildWithGap(block, 13);
}

void CHomeScreen::AddRecentRow(CContainer& block, int index, const CHomeNewsItem& item)
{
    // Rows are 42 apart, so index 0 starts at 34 and index 2 at 118. The icon is 37 high, which
    // leaves 5 before the next row.
    const int top = kRowTop + kRowPitch * index;
    // A label without text carries the icon; for a post type other than 1 or 2 it stays empty.
    CLabel* icon =
        AddLabel(block, kRowIconId, RECT{16, top, 102, top + 37}, CString(), 20, kDarkText, kLeftLine);
    ENewsKind kind = NEWS_NONE;
    if (item.update_news_type == 1) {
        icon->m_image = GreyBackedImage(kDiaryIcon);
        kind = NEWS_DIARY;
    } else if (item.update_news_type == 2) {
        icon->m_image = GreyBackedImage(kPhotoIcon);
        kind = NEWS_PHOTO;
    }
    // Exactly one entry is added for each row, whatever its type, because OnRowCommand looks the
    // kind up by row index.
    m_rowKinds.push_back(kind);

    const RECT target{118, top, 118 + 367, top + 27};
    // The button has no images and gives the row its click area, while a label with the same
    // rectangle shows the title.
    auto* button = m_controls.Add(new CImageButton);
    button->Create(kFirstRowId + index, target.left, target.top, 367, 27);
    // Rows from index 5 on are shown but get no action.
    if (index < kReactingRows) {
        button->m_clicked.Set([this, index] { OnRowCommand(index); });
    }
    block.AddChild(button);
    m_rowStyle.Set(kDarkText, kLeftLine, true, 0);
    m_rowStyle.m_backgroundColor = kScreenGrey;
    CLabel* title = AddLabel(block, kFirstRowId + index, target, CleanRowTitle(item.update_news_title), 20,
                             kDarkText, kLeftLine);
    title->SetTextStyle(&m_rowStyle);
}

void CHomeScreen::AddTabBar()
{
    const bool own = IsMembersMainHome(m_ownerId);
    // Unlike the menu block, this step judges ownership with IsMembersMainHome. The result chooses
    // the tab bar's argument, the logout button and the extra length.
    m_tabBar = AddMemberTabBar(m_controls, *this, kTabBarId, kTabs, m_ownerId, own ? 1 : 2, this);
    if (!own) {
        m_panel->m_rect.bottom += 100;
        return;
    }
    AddLogoutButton();
    // Lengthens the scrolled panel past its last control, by 70 below the logout button here or by
    // 100 on a page without one.
    m_panel->m_rect.bottom += 70;
}

void CHomeScreen::AddLogoutButton()
{
    auto* logout = m_controls.Add(new CImageButton);
    logout->SetImages(GreyBackedImage(kLogoutImages.normal), GreyBackedImage(kLogoutImages.pressed), nullptr,
                      nullptr);
    // The left edge of 173 centres a button 135 wide on a page 480 wide. The top of 0 is only a
    // start, as the panel appends the button below the last block with a gap of 20.
    logout->Create(kLogoutButtonId, 173, 0, 135, 51);
    logout->m_clicked.Bind(*this, &CHomeScreen::AskHomeLogout);
    m_panel->AppendChildWithGap(logout, 20);
}
