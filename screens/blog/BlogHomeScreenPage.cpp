// The blog home's layout: CBlogHomeScreen::BuildHome and the sections it stacks into the scrolled
// panel, from the blog's main answer.
#include "screens/blog/BlogHomeScreen.h"

#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "ui/BlogMenuButton.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/ScreenDrawing.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TextWrapping.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include <algorithm>

namespace {

// The title line starts 68 below the top of the title bar and is 54 high, so the scrolled part
// begins at 68 + 54 = 122.
constexpr int kTitleLineTop = 68;
constexpr int kTitleLineHeight = 54;
constexpr int kTitleLineImage = 676;
constexpr int kScrollHeightLess = 72;
// The address the service gives for an owner without a picture. AddProfile compares with exactly
// this text; any other address goes to the image grid.
constexpr const char16_t* kNoPictureUrl = u"about:blank";
constexpr int kNoPictureImage = 589;
constexpr int kPicturePlaceholder = 214;
constexpr COLORREF kPictureFrame = 0xC4C4C4;
// Both rectangles are 105 by 161. Without a picture the box sits 10 higher, and the introduction
// and the counters move with it because they are placed from the chosen rectangle.
constexpr RECT kPictureRect{20, 10, 125, 171};
constexpr RECT kNoPictureRect{20, 0, 125, 161};
constexpr int kIntroX = 139;
constexpr int kIntroWidth = 300;
constexpr COLORREF kCounterCaptionColor = 0x7A7873;
constexpr COLORREF kContactColor = 0xB29973;
constexpr COLORREF kNoteColor = 0xB9B6B1;
constexpr CImagePair kContactImages{711, 712};
constexpr CImagePair kLogoutImages{709, 710};
// Two columns, filled left to right and then downwards; the seventh place stands alone in the
// fourth row. AddMenuButtons indexes this table without a check and relies on PlanMenuButtons
// returning at most kMenuSlots buttons.
constexpr POINT kSlots[CBlogHomeScreen::kMenuSlots] = {{15, 16},  {244, 16},  {15, 95}, {244, 95},
                                                       {15, 174}, {244, 174}, {15, 255}};
constexpr int kSlotGapBelow = 15;
constexpr int kSectionWidth = 480;
constexpr RECT kHeadingRect{30, 0, 230, 22};
constexpr RECT kSquareRect{13, 7, 20, 14};
constexpr int kMosaicX = 16;
constexpr int kMosaicY = 30;
constexpr int kMosaicWidth = 138;
constexpr int kMosaicHeight = 103;
constexpr int kMosaicImages = 3;
constexpr int kRowHeight = 50;
constexpr int kRowTitleMaxWidth = 400;
constexpr int kCountGap = 10;
constexpr int kCommentWidth = 450;
constexpr int kNoteWidth = 480;
constexpr int kNoteHeight = 180;
constexpr int kOwnPanelExtra = 30;
constexpr int kOthersPanelExtra = 170;

// Only two sizes exist here: 20, and 24 for every other height.
HFONT FontOfHeight(int height)
{
    return height == 20 ? GetTableFont(&CFontTable::GetFont20) : GetTableFont(&CFontTable::GetFont24);
}

CString FormatNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

// A menu's "require_type" as the number it writes; -1 for anything else.
int ReadRequireType(const CString& text)
{
    // At most four digits are read, so the value stays within 9999 and cannot overflow.
    if (text.IsEmpty() || text.GetLength() > 4) {
        return -1;
    }
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return -1;
        }
        // Shifts the digits read so far and adds the next: "12" gives 1, then 1 * 10 + 2 = 12.
        // Leading zeros do no harm, so "02" reads as 2.
        value = value * 10 + (text[i] - u'0');
    }
    return value;
}

// Works on its own copy, so the record in the answer keeps its line breaks. They are removed, not
// replaced by spaces: "a", a line feed and "b" become "ab".
CString WithoutLineBreaks(CString text)
{
    text.Remove(u'\r');
    text.Remove(u'\n');
    return text;
}

} // namespace

// Puts the buttons in a fixed order whatever the order of the menus in the answer: the first menu
// of type 2 as the guestbook, the menus of type 0 as boards, then the photo view and the contact.
// Menus of another type, or with an unreadable one (-1), get no button.
std::vector<CBlogHomeScreen::SMenuButton> CBlogHomeScreen::PlanMenuButtons()
{
    const CBlogMainResult& main = m_mainRequest.GetMain();
    std::vector<SMenuButton> buttons;
    for (int i = 0; i < main.menus.GetSize(); ++i) {
        if (ReadRequireType(main.menus[i].require_type) == 2) {
            buttons.push_back({SMenuButton::Guestbook, i});
            break;
        }
    }
    std::vector<SMenuButton> boards;
    for (int i = 0; i < main.menus.GetSize(); ++i) {
        if (ReadRequireType(main.menus[i].require_type) == 0) {
            boards.push_back({SMenuButton::Board, i});
        }
    }
    // Decided before the boards are cut to the free places; a blog without boards has no photo
    // view, whatever the service's flag says.
    const bool photoView = !boards.empty() && main.photoview_use_yn == u"1";
    const bool contact = !IsOwnBlog();
    // The places are few: the boards take what the photo view and the contact leave.
    const std::size_t kept =
        static_cast<std::size_t>(kMenuSlots) - buttons.size() - (photoView ? 1 : 0) - (contact ? 1 : 0);
    // With a guestbook, the photo view and the contact, 7 - 1 - 1 - 1 = 4 boards remain; on the
    // member's own blog without the photo view it is 6. The count never falls below 4, so the
    // unsigned subtraction cannot wrap, and the smaller of the two sizes means the list is only
    // ever shortened.
    boards.resize(std::min(boards.size(), kept));
    buttons.insert(buttons.end(), boards.begin(), boards.end());
    if (photoView) {
        // There is no menu record behind this button or the contact, hence -1; OnMenuButton does
        // not use the record for either.
        buttons.push_back({SMenuButton::PhotoView, -1});
    }
    if (contact) {
        buttons.push_back({SMenuButton::Contact, -1});
    }
    return buttons;
}

void CBlogHomeScreen::ClearPage()
{
    // The children are detached before the list deletes them, so the screen is not left holding
    // freed controls. The row tables are emptied too, because they refer to the answer of the page
    // being removed.
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_panel = nullptr;
    m_menuButtons.clear();
    m_postRows.clear();
    m_commentRows.clear();
}

// Runs for every main answer, so it starts from an empty page. The order matters: the sections go
// into m_panel, which AddScrollPanel creates, they are stacked in the order of the calls, and
// AddTabBarAndLogout comes last because it lengthens the finished panel.
void CBlogHomeScreen::BuildHome()
{
    ClearPage();
    AddTitle();
    AddScrollPanel();
    const CContainer* profile = AddProfile();
    AddMenuButtons(*profile);
    AddRecentImages();
    AddRecentPosts();
    AddRecentComments();
    AddTabBarAndLogout();
    Invalidate();
}

CLabel* CBlogHomeScreen::AddLabel(CContainer& parent, int id, const RECT& rect, const CString& text,
                                  int fontHeight, COLORREF color, UINT format)
{
    return AddTextLabel(m_controls, &parent, id, rect, text, FontOfHeight(fontHeight), color, format);
}

void CBlogHomeScreen::AddTitle()
{
    const CBlogMainResult& main = GetMain();
    // The name in the answer replaces the one from the opening, so the screens opened from here
    // are given the current name.
    m_ownerName = main.name;
    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(ID_TITLE_BAR, (main.name + u"님의 블로그").GetString(), &kBackButtonImages, nullptr);
    SetBackTitleActions(*titleBar);
    // Stretches the bar to 122 so that the title line, which is its child, lies inside it.
    titleBar->m_rect.bottom = titleBar->m_rect.top + kTitleLineTop + kTitleLineHeight;
    AddChild(titleBar);
    CLabel* line =
        AddLabel(*titleBar, ID_TITLE_LINE, RECT{0, kTitleLineTop, 480, kTitleLineTop + kTitleLineHeight},
                 main.yard_title, 24, kDateText, kCentredLine);
    line->m_ellipsis = 1;
    line->m_image = GetSourceImage(kTitleLineImage, kScreenGrey);
}

void CBlogHomeScreen::AddScrollPanel()
{
    const int top = kTitleLineTop + kTitleLineHeight;
    // The leading :: is needed: inside the class the plain name would find this member function,
    // not the shared helper.
    m_panel = ::AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                               RECT{0, top, GetWidth(), GetHeight() - kScrollHeightLess});
}

CContainer* CBlogHomeScreen::AddProfile()
{
    const CBlogMainResult& main = GetMain();
    auto* block = m_controls.Add(new CContainer);
    block->CreateAutoId(0, 0, 450, 230);
    block->m_postPaint = &DrawBottomSeparator;
    RECT picture = kNoPictureRect;
    if (main.image != kNoPictureUrl) {
        picture = kPictureRect;
        // A single picture still goes through the web image grid, as a list of one with a cell as
        // large as the picture.
        CSimpleArray<CString> urls;
        urls.Add(main.image);
        const int width = picture.right - picture.left;
        const int height = picture.bottom - picture.top;
        auto* grid = m_controls.Add(new CWebImageGrid);
        grid->Setup(ID_PICTURE, picture.left, picture.top, width, height, 1, 1, 1, width, height,
                    kPictureFrame, urls, kPicturePlaceholder);
        block->AddChild(grid);
    } else {
        auto* label = m_controls.Add(new CLabel);
        label->m_transparent = 1;
        label->m_image = GetSourceImage(kNoPictureImage, kScreenGrey);
        label->Create(ID_NO_PICTURE, picture.left, picture.top, picture.right - picture.left,
                      picture.bottom - picture.top);
        block->AddChild(label);
    }
    m_introStyle.Set(kDarkText, 0, true, 0);
    m_introStyle.m_backgroundColor = kScreenGrey;
    CLabel* intro = AddLabel(*block, ID_INTRO,
                             RECT{kIntroX, picture.top, kIntroX + kIntroWidth, picture.top + picture.bottom},
                             main.intro, 24, kDarkText, 0);
    intro->SetTextStyle(&m_introStyle);

    // The counters lie 20 below the picture: at 191 with one and at 181 without, and at 22 high
    // both fit into the block's 230.
    const int top = picture.bottom + 20;
    // A caption and its count get almost the same 221 wide box. They stay apart because the
    // caption is aligned left and the count centred.
    const auto place = [top](int x) { return RECT{x, top, x + 221, top + 22}; };
    AddLabel(*block, ID_TODAY_CAPTION, place(20), u"Today", 20, kCounterCaptionColor, kLeftLine);
    AddLabel(*block, ID_TODAY_COUNT, place(25), FormatNumber(main.new_visitor_cnt), 20, kLinkBlue,
             kCentredLine);
    AddLabel(*block, ID_TOTAL_CAPTION, place(242), u"Total", 20, kCounterCaptionColor, kLeftLine);
    AddLabel(*block, ID_TOTAL_COUNT, place(250), FormatNumber(main.total_visitor_cnt), 20, kLinkBlue,
             kCentredLine);
    m_panel->AppendChildWithGap(block, 13);
    return block;
}

// The slot gives each button its position and the menu buttons their id as well: slot 2 lies at
// 15, 95 and has the id 15 + 2 = 17. The photo view and the contact have ids of their own but
// still use up a slot.
void CBlogHomeScreen::AddMenuButtons(const CContainer& profile)
{
    const CBlogMainResult& main = GetMain();
    m_menuButtons = PlanMenuButtons();
    auto* block = m_controls.Add(new CContainer);
    // Placed by hand 5 below the profile's lower edge, so the profile has to be in the panel
    // already. The sections after it use AppendChildWithGap instead.
    block->CreateAutoId(0, profile.m_rect.bottom + 5, kSectionWidth, 100);
    m_panel->AddChild(block);
    int slot = 0;
    for (const SMenuButton& planned : m_menuButtons) {
        const POINT at = kSlots[slot];
        const int id = ID_FIRST_MENU + slot;
        switch (planned.kind) {
        case SMenuButton::Guestbook:
        case SMenuButton::Board: {
            auto* button = m_controls.Add(new CBlogMenuButton);
            button->Setup(id, at.x, at.y, main.menus[planned.record].menu_nm, 0);
            // The plan is captured by value. A reference would point into m_menuButtons, which
            // ClearPage empties.
            button->m_clicked.Set([this, planned] { OnMenuButton(planned); });
            block->AddChild(button);
            break;
        }
        case SMenuButton::PhotoView: {
            auto* button = m_controls.Add(new CBlogMenuButton);
            button->Setup(ID_PHOTO_VIEW, at.x, at.y, u"사진만보기", 0);
            button->m_clicked.Set([this, planned] { OnMenuButton(planned); });
            block->AddChild(button);
            break;
        }
        case SMenuButton::Contact: {
            auto* contact = m_controls.Add(new CTextButton);
            contact->Place(ID_CONTACT, at.x, at.y, CBlogMenuButton::kWidth, CBlogMenuButton::kHeight);
            contact->SetImages(GetSourceImage(kContactImages.normal, kScreenGrey),
                               GetSourceImage(kContactImages.pressed, kScreenGrey), nullptr, nullptr);
            contact->m_caption = u"연락하기";
            contact->m_font = FontOfHeight(20);
            CTextStyle caption = MakeTransparentStyle(kContactColor, kCentredLine);
            caption.m_marginLeft = 13;
            contact->SetTextStyles(caption, nullptr, nullptr, nullptr);
            contact->m_clicked.Set([this, planned] { OnMenuButton(planned); });
            block->AddChild(contact);
            break;
        }
        }
        // The block starts 100 high and grows with the lowest button so far, plus 15 below it. The
        // maximum keeps it from shrinking when a button shares its row with the one before.
        block->m_rect.bottom = std::max<int>(
            block->m_rect.bottom, block->m_rect.top + at.y + CBlogMenuButton::kHeight + kSlotGapBelow);
        ++slot;
    }
}

// The height is only a start. The section is in the panel when it is returned, and the posts and
// comments then let FitSection enlarge it to their rows before the next section is added.
CContainer* CBlogHomeScreen::AddSection(int id, int height, const CString& heading)
{
    auto* section = m_controls.Add(new CContainer);
    section->Create(id, 0, 0, kSectionWidth, height);
    section->m_postPaint = &DrawBottomSeparator;
    auto* square = m_controls.Add(new CLabel);
    square->m_backgroundColor = kLinkBlue;
    square->Create(ID_SQUARE, kSquareRect.left, kSquareRect.top, kSquareRect.right - kSquareRect.left,
                   kSquareRect.bottom - kSquareRect.top);
    section->AddChild(square);
    CLabel* title = AddLabel(*section, 0, kHeadingRect, heading, 20, kDateText, kLeftLine);
    title->m_ellipsis = 1;
    m_panel->AppendChildWithGap(section, 14);
    return section;
}

void CBlogHomeScreen::AddNoUpdatesNote(CContainer& section, int x)
{
    AddLabel(section, 0, RECT{x, kHeadingRect.bottom, x + kNoteWidth, kHeadingRect.bottom + kNoteHeight},
             u"최근 4주간 업데이트 내역이 없습니다.", 24, kNoteColor, kCentredLine);
}

// The rows start under the heading, at 22. Three rows need 22 + 3 * 50 = 172 and enlarge a section
// of 100; a single row needs 72 and leaves it as it is.
void CBlogHomeScreen::FitSection(CContainer& section, int rows)
{
    const int bottom = section.m_rect.top + kHeadingRect.bottom + kRowHeight * rows;
    section.m_rect.bottom = std::max<int>(section.m_rect.bottom, bottom);
}

void CBlogHomeScreen::AddRecentImages()
{
    const CSimpleArray<CBlogRecentImageItem>& images = GetMain().recent_images;
    CContainer* section = AddSection(ID_IMAGES_SECTION, 170, u"최근이미지");
    if (images.GetSize() == 0) {
        AddNoUpdatesNote(*section, 0);
        return;
    }
    // One, two or three pictures in a row; of four or more, the three newest. The mosaic has
    // layouts for one to three pictures only: a blog with more recent images would otherwise get a
    // mosaic without cells, and its section would show nothing, not even the note that there is
    // nothing new, while the blog has the most to show.
    const int count = std::min(images.GetSize(), kMosaicImages);
    CSimpleArray<CString> urls;
    for (int i = 0; i < count; ++i) {
        urls.Add(images[i].image);
    }
    auto* mosaic = m_controls.Add(new CPhotoMosaicPanel);
    // Layouts 5, 6 and 7 are those for one, two and three pictures. The count is at least 1 here,
    // since an empty list has already returned.
    mosaic->SetLayout(4 + count);
    mosaic->SetImageUrls(urls);
    // Made as large as one cell; it grows to hold every cell its layout places.
    mosaic->Create(ID_MOSAIC, kMosaicX, kMosaicY, kMosaicWidth, kMosaicHeight);
    // The cell handed over counts from 1. The addresses were added in the answer's order, so cell
    // 2 belongs to recent_images[1].
    mosaic->m_cellChosen.Bind(*this, &CBlogHomeScreen::OpenPostOfImage);
    section->AddChild(mosaic);
}

void CBlogHomeScreen::AddRecentPosts()
{
    const CBlogMainResult& main = GetMain();
    CContainer* section = AddSection(ID_POSTS_SECTION, 100, u"최근새글");
    m_rowStyle.Set(kDarkText, kLeftLine, true, 0);
    m_rowStyle.m_backgroundColor = kScreenGrey;
    m_rowStyle.m_transparent = 1;
    const HFONT font = FontOfHeight(24);
    for (int p = 0; p < main.recent_posts.GetSize(); ++p) {
        const CBlogRecentPostItem& post = main.recent_posts[p];
        // Looks for the post's menu among the blog's menus; a post whose menu is not in the answer
        // gets no row.
        for (int m = 0; m < main.menus.GetSize(); ++m) {
            if (main.menus[m].lmenu_seq != post.lmenu_seq) {
                continue;
            }
            // Counts the rows made so far, not the records. If record 1 was passed over, record 2
            // becomes row 1, its top is 22 + 50 = 72, and m_postRows[1] holds 2.
            const int n = static_cast<int>(m_postRows.size());
            const int top = kHeadingRect.bottom + kRowHeight * n;
            // The box is only as wide as the title, because the comment count follows directly. A
            // title 250 wide ends at 280 and its count starts at 290; a longer one is held to 400,
            // which puts the count at 440.
            const int width = std::min(MeasureTextWidth(font, post.title), kRowTitleMaxWidth);
            const RECT titleRect{kHeadingRect.left, top, kHeadingRect.left + width, top + kRowHeight};
            CLabel* title =
                AddLabel(*section, ID_FIRST_POST_ROW + n, titleRect, post.title, 24, kDarkText, kLeftLine);
            title->SetTextStyle(&m_rowStyle);
            // A button without pictures, laid over exactly the title's box to take the tap.
            auto* button = m_controls.Add(new CImageButton);
            button->Create(ID_FIRST_POST_ROW + n, titleRect.left, titleRect.top, width, kRowHeight);
            // Rows 0 to 5 open their post; those after them are shown but do not react.
            if (n < kReactingRows) {
                button->m_clicked.Set([this, n] { OpenPostOfRow(n); });
            }
            section->AddChild(button);
            const int countX = titleRect.right + kCountGap;
            AddLabel(*section, ID_FIRST_POST_ROW + n,
                     RECT{countX, top, countX + kRowHeight, top + kRowHeight}, u"[" + post.comment_cnt + u"]",
                     24, kContactColor, kLeftLine);
            // Added once the row is complete, so that the size read at the top of the loop is the
            // next row's number.
            m_postRows.push_back(p);
        }
    }
    if (m_postRows.empty()) {
        AddNoUpdatesNote(*section, 16);
        return;
    }
    FitSection(*section, static_cast<int>(m_postRows.size()));
}

// Follows the same scheme as the recent posts: a comment needs its menu in the answer, and
// m_commentRows leads from the row back to the record. The rows have a fixed width, as no count
// follows the text, and a long comment ends in an ellipsis.
void CBlogHomeScreen::AddRecentComments()
{
    const CBlogMainResult& main = GetMain();
    CContainer* section = AddSection(ID_COMMENTS_SECTION, 100, u"최근댓글");
    for (int c = 0; c < main.recent_comments.GetSize(); ++c) {
        const CBlogRecentCommentItem& comment = main.recent_comments[c];
        for (int m = 0; m < main.menus.GetSize(); ++m) {
            if (main.menus[m].lmenu_seq != comment.lmenu_seq) {
                continue;
            }
            const int n = static_cast<int>(m_commentRows.size());
            const int top = kHeadingRect.bottom + kRowHeight * n;
            const RECT rect{kHeadingRect.left, top, kHeadingRect.left + kCommentWidth, top + kRowHeight};
            // The line breaks are taken out because a row has room for one line only.
            CLabel* text = AddLabel(*section, ID_FIRST_COMMENT_ROW + n, rect,
                                    WithoutLineBreaks(comment.content), 24, kDarkText, kLeftLine);
            text->m_ellipsis = 1;
            auto* button = m_controls.Add(new CImageButton);
            button->Create(ID_FIRST_COMMENT_ROW + n, rect.left, rect.top, kCommentWidth, kRowHeight);
            if (n < kReactingRows) {
                button->m_clicked.Set([this, n] { OpenPostOfCommentRow(n); });
            }
            section->AddChild(button);
            // OpenPostOfCommentRow uses this place to find the comment's post number, and fetches
            // the post before it opens the comments.
            m_commentRows.push_back(c);
        }
    }
    if (m_commentRows.empty()) {
        AddNoUpdatesNote(*section, 16);
        return;
    }
    FitSection(*section, static_cast<int>(m_commentRows.size()));
}

void CBlogHomeScreen::AddTabBarAndLogout()
{
    const bool own = IsOwnBlog();
    AddContentTabBar(m_controls, ID_TAB_BAR);
    if (!own) {
        // Empty room at the end of the scrolled panel, added after the last section. The member's
        // own blog gets 30 instead of 170, below the logout button.
        m_panel->m_rect.bottom += kOthersPanelExtra;
        return;
    }
    auto* logout = m_controls.Add(new CImageButton);
    logout->SetImages(GetSourceImage(kLogoutImages.normal, kScreenGrey),
                      GetSourceImage(kLogoutImages.pressed, kScreenGrey), nullptr, nullptr);
    // Centred in the 480 wide panel: (480 - 135) / 2 is 172.5, taken as 173. The top of 0 is
    // provisional, as the button is stacked under the last section below.
    logout->Create(ID_LOGOUT, 173, 0, 135, 51);
    logout->m_clicked.Set([this] { AskLogout(GetLogoutTexts()); });
    m_panel->AppendChildWithGap(logout, 20);
    m_panel->m_rect.bottom += kOwnPanelExtra;
}
