// The diary list's page: the title bar, the folder header, the entries under their date headers
// (or the empty diary, or the text of content this program cannot show), the page navigator and
// the tab bar.
#include "screens/album/DiaryListScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/PageControls.h"
#include "shell/DiaryPhotoRow.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/DiaryListPanel.h"
#include "ui/DiaryTextRow.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr int kBelowList = 53; // the list reaches 53 pixels above the screen's foot, under the tabs
constexpr int kNavigatorTop = 574;
constexpr CImagePair kFolderListImages{189, 190};
constexpr int kFolderStripImage = 260;
constexpr int kFolderFieldImage = 254;
constexpr CImagePair kArrowImages{230, 231};
constexpr COLORREF kFieldColor = 0xEBF8EC;
constexpr COLORREF kFolderNameColor = 0x9C9C9C;
constexpr RECT kFolderHeader{0, 0, 480, 75};
constexpr RECT kFolderPrompt{29, 0, 129, 75};
constexpr RECT kFolderField{134, 11, 464, 61};
constexpr RECT kFolderName{14, 14, 289, 41};
constexpr RECT kArrow{302, 21, 323, 42};
constexpr RECT kEmptyText{0, 186, 480, 213};
constexpr RECT kUnsupportedText{0, 348, 480, 375};
constexpr RECT kWriteButton{130, 250, 352, 301};
constexpr CImagePair kWriteButtonPictures{619, 620};
constexpr int kGroupX = 15;
constexpr int kGroupWidth = 450;

constexpr const char16_t* kUnsupportedContent =
    u"게시판 동영상 갤러리 등 APP. 홈뜰에서 제공하고 있지 않은 메뉴를 업데이트 한 경우입니다. 해당 개시물은 "
    u"유선 "
    u"홈뜰에서 확인 가능합니다.\n\n이음 홈뜰에 안부를 남겨보시면 어떨까요?";

RECT Offset(const RECT& rect, int dx, int dy)
{
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Rows that end above the navigator's place on the screen leave it there.
bool EndsAboveNavigator(const CContainer& screen, const CVerticalPanel& panel)
{
    const CControl* view = screen.FindChild(CDiaryListScreen::ID_SCROLL_VIEW);
    const int listTop = view != nullptr ? view->m_rect.top : 0;
    return listTop + GetContentBottom(panel) < kNavigatorTop;
}

} // namespace

void CDiaryListScreen::ClearPage()
{
    RemoveAllChildren();
    m_panel = nullptr;
    m_groups.clear();
}

void CDiaryListScreen::BuildList()
{
    ClearPage();
    const int listTop = AddTitleBar();
    const RECT view{0, listTop, GetWidth(), GetHeight() - kBelowList};
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    if (m_singleEntry) {
        AddSingleEntry(*m_panel);
    } else if (m_rows.empty()) {
        // No entry, or nothing loaded (the entries or the folders answered with nothing).
        AddFolderHeader(*m_panel);
        AddEmptyState(*m_panel);
    } else {
        AddFolderHeader(*m_panel);
        AddEntryRows(*m_panel);
        AddNavigator(*m_panel);
    }
    AddContentTabBar(m_controls, ID_TAB_BAR);
}

int CDiaryListScreen::AddTitleBar()
{
    const CImagePair* right = nullptr;
    if (m_singleEntry) {
        right = &kFolderListImages;
    } else if (m_mode == EDiaryListMode::Delete) {
        right = &kDeleteModeRightImages;
    } else if (IsOwnPage()) {
        right = &kWriteButtonImages;
    }
    const CString title = IsOwnPage() ? CString(u"다이어리") : GetOwnerName() + u"님 다이어리";
    auto* bar = m_controls.Add(new CTitleBar);
    bar->Setup(ID_TITLE_BAR, title, &kBackButtonImages, right);
    bar->SetButtonActions([this] { OnTitleLeft(); }, [this] { OnTitleRight(); });
    AddChild(bar);
    return bar->m_rect.bottom;
}

void CDiaryListScreen::AddFolderHeader(CVerticalPanel& panel)
{
    const HFONT font = GetTableFont(&CFontTable::GetFont24);
    auto* header = m_controls.Add(new CContainer);
    header->CreateFromRectAutoId(&kFolderHeader);
    AddPictureLabel(m_controls, header, 0, kFolderHeader, kFolderStripImage, kScreenGrey);
    AddTextLabel(m_controls, header, 0, kFolderPrompt, u"폴더선택", font, kDarkText, kLeftLine);
    AddPictureLabel(m_controls, header, 0, kFolderField, kFolderFieldImage, kScreenGrey);
    AddTextLabel(m_controls, header, 0, Offset(kFolderName, kFolderField.left, kFolderField.top),
                 m_folderName.GetString(), font, kFolderNameColor, kLeftLine);
    auto* arrow = m_controls.Add(new CImageButton);
    arrow->SetImages(GetSourceImage(kArrowImages.normal, kFieldColor),
                     GetSourceImage(kArrowImages.pressed, kFieldColor), nullptr, nullptr);
    const RECT arrowRect = Offset(kArrow, kFolderField.left, kFolderField.top);
    arrow->CreateFromRectAutoId(&arrowRect);
    header->AddChild(arrow);
    // The field opens the folder screen, and so does the strip beside and below it: the button is
    // made with the field's edges as its place and size.
    auto* field = m_controls.Add(new CImageButton);
    field->Create(ID_FOLDER_FIELD, kFolderField.left, kFolderField.top, kFolderField.right,
                  kFolderField.bottom);
    field->m_clicked.Bind(*this, &CDiaryListScreen::OpenFolderScreen);
    header->AddChild(field);
    panel.AppendChild(header);
}

void CDiaryListScreen::AddEmptyState(CVerticalPanel& /*panel*/)
{
    const bool deleting = m_mode == EDiaryListMode::Delete;
    AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, kEmptyText,
                    deleting ? u"삭제 할 내용이 없습니다." : u"작성된 다이어리가 없습니다.", m_emptyStyle);
    if (deleting || !IsOwnPage()) {
        return;
    }
    m_captionStyle = MakeTransparentStyle(kWhiteText, kCentred);
    auto* button = m_controls.Add(new CTextButton);
    button->SetImages(GetSourceImage(kWriteButtonPictures.normal, kFieldColor),
                      GetSourceImage(kWriteButtonPictures.pressed, kFieldColor), nullptr, nullptr);
    button->m_caption = u"오늘을 기록해 보세요";
    button->m_font = GetTableFont(&CFontTable::GetFont24);
    button->SetTextStyles(m_captionStyle, nullptr, nullptr, nullptr);
    button->Place(ID_WRITE_BUTTON, kWriteButton.left, kWriteButton.top,
                  kWriteButton.right - kWriteButton.left, kWriteButton.bottom - kWriteButton.top);
    button->m_clicked.Bind(*this, &CDiaryListScreen::OnWriteButton);
    AddChild(button);
}

void CDiaryListScreen::AddEntryRows(CVerticalPanel& panel)
{
    const CSimpleArray<CDiaryListItem>& entries = m_listRequest.GetList().entries;
    const int count = std::min(entries.GetSize(), static_cast<int>(m_rows.size()));
    const bool deleting = m_mode == EDiaryListMode::Delete;
    CDiaryListPanel* group = nullptr;
    CString groupDate;
    for (int i = 0; i < count; ++i) {
        const CDiaryListItem& entry = entries[i];
        // The delete list heads every entry; the list starts a header where the date changes, so
        // entries without a date before the first dated one stand under none and are not shown.
        if (deleting || entry.diary_date != groupDate) {
            group = m_controls.Add(new CDiaryListPanel);
            group->m_caption = entry.diary_date;
            group->m_editMode = deleting ? 1 : 0;
            group->m_entryTapped.Bind(*this, &CDiaryListScreen::OnEntryTapped);
            group->Create(ID_GROUP, kGroupX, 0, kGroupWidth, 0);
            m_groups.push_back(group);
            groupDate = entry.diary_date;
        }
        if (group == nullptr) {
            continue;
        }
        auto* row = m_controls.Add(new CDiaryTextRow);
        row->m_timeText = entry.diary_write_dt.Right(5);
        row->m_weatherCode = entry.diary_weather_cd;
        row->m_moodCode = entry.diary_face_cd;
        row->m_folderNumber = entry.diary_folder_no;
        row->m_content = m_rows[static_cast<std::size_t>(i)];
        row->m_entryNumber = entry.diary_seq;
        row->m_commentCount = entry.diary_reply_cnt;
        row->m_index = i;
        row->m_compact = deleting ? 1 : 0;
        const bool last = deleting || i + 1 == count || entries[i + 1].diary_date != groupDate;
        row->m_bottomLine = last ? 1 : 0;
        row->Create(ID_ENTRY, 0, 0, kGroupWidth, 0);
        group->AppendItem(row);
    }
    for (CDiaryListPanel* made : m_groups) {
        panel.AppendChild(made);
    }
}

void CDiaryListScreen::AddSingleEntry(CVerticalPanel& panel)
{
    if (m_noContent || m_rows.empty()) {
        CLabel* label = AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, kUnsupportedText,
                                        kUnsupportedContent, m_emptyStyle);
        // Placed as one line of 27 pixels, the text would show its first line alone: a text style
        // draws only the lines its rectangle holds. The label keeps its top and grows to hold
        // every line, so that the first stands where the one-line label puts it.
        label->FitHeight();
        return;
    }
    const CDiaryItemResult& entry = m_entryRequest.GetEntry();
    auto* group = m_controls.Add(new CDiaryListPanel);
    group->m_caption = entry.diary_write_date.Left(10);
    group->m_editMode = m_mode == EDiaryListMode::Delete ? 1 : 0;
    group->m_entryTapped.Bind(*this, &CDiaryListScreen::OnEntryTapped);
    group->Create(ID_GROUP, kGroupX, 0, kGroupWidth, 0);
    m_groups.push_back(group);
    auto* row = m_controls.Add(new CDiaryTextRow);
    row->m_timeText = entry.diary_write_date.Right(5);
    row->m_weatherCode = _wtoi(entry.diary_weather_cd.GetString());
    row->m_moodCode = _wtoi(entry.diary_face_cd.GetString());
    row->m_folderNumber = _wtoi(m_folderNo.GetString());
    row->m_content = m_rows.front();
    row->m_entryNumber = entry.diary_seq;
    row->m_commentCount = entry.reply_cnt;
    row->m_index = 0;
    row->m_bottomLine = 1;
    row->Create(ID_ENTRY, 0, 0, kGroupWidth, 0);
    group->AppendItem(row);
    panel.AppendChild(group);
}

void CDiaryListScreen::LayOutRowAgain(CDiaryPhotoRow& content)
{
    auto* row = dynamic_cast<CDiaryTextRow*>(content.m_parent);
    auto* group = row != nullptr ? dynamic_cast<CDiaryListPanel*>(row->m_parent) : nullptr;
    if (group == nullptr || m_panel == nullptr) {
        return;
    }
    const int height = row->GetHeight();
    row->Create(row->m_id, row->m_rect.left, row->m_rect.top, row->GetWidth(), 0);
    const int grown = row->GetHeight() - height;
    group->MoveChildrenAfter(row, grown);
    m_panel->MoveChildrenAfter(group, grown);
    // A navigator that stood fixed under short rows goes under them when they reach its place.
    CControl* fixedNavigator = FindChild(ID_NAVIGATOR);
    if (fixedNavigator != nullptr && !EndsAboveNavigator(*this, *m_panel)) {
        RemoveChild(fixedNavigator);
        AddNavigator(*m_panel);
    }
    Invalidate();
}

void CDiaryListScreen::AddNavigator(CVerticalPanel& panel)
{
    // Another page leaves this one: its pictures still coming are dropped.
    const auto onPage = [this](CPageChoice choice) {
        DropPictures();
        ReplaceWithPage(choice.page + 1);
    };
    AddListNavigator(m_controls, *this, &panel, ID_NAVIGATOR, onPage, m_listRequest.GetList().tot_page,
                     m_page - 1, EndsAboveNavigator(*this, panel));
}
