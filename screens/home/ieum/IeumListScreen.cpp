/*
 * Shows the member's friends as rows, page by page, and turns the same screen into a name search
 * when asked. RequestList and RequestSearch fill one shared request, and OnList builds from its
 * answer by looking at m_mode, so the mode is set before the submit. The list layout is built only
 * when the answer is in, while the search layout is built before the submit and its results are
 * added later. Rows, page navigator and back-to-list button are owned outside m_controls but may
 * sit inside its scroll panel, so ClearControls detaches and deletes in a fixed order. Group
 * changes, list pages and leaving search open a replacement screen through ReplaceWithList.
 */
#include "screens/home/ieum/IeumListScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/IeumListRow.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/ButtonImages.h"
#include "ui/ControlFocus.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/GroupTabStrip.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "platform/WideFormat.h"

#include <algorithm>

namespace {

constexpr COLORREF kCaretColor = 0x83A7E5;
constexpr int kNavigatorHeight = 92;
constexpr int kBackToListGap = 20;
constexpr int kBackToListExtension = 70;
constexpr int kSelectedTab = 2;
constexpr int kImageSearchBox = 291;
constexpr int kSearchBoxLeft = 15;
constexpr int kSearchBoxTop = 83;
constexpr LPCWSTR kEmptyText = u"이음이없습니다.";
constexpr LPCWSTR kNoNameText = u"검색할 이름을 입력하십시오";

// Takes a control out of its container and does nothing for null or for a control without a
// parent, so callers can pass controls that were never placed.
void RemoveFromParent(CControl* control)
{
    if (control != nullptr && control->m_parent != nullptr) {
        if (auto* parent = dynamic_cast<CContainer*>(control->m_parent)) {
            parent->RemoveChild(control);
        }
    }
}

} // namespace

CIeumListScreen::CIeumListScreen(SIeumListOpening opening) : CTypedScreen(std::move(opening))
{
    m_emptyStyle.Set(kMutedText, kCentred, false, 15);
    m_emptyStyle.m_transparent = 1;
}

CIeumListScreen::~CIeumListScreen()
{
    // Named with its class because a virtual call in a destructor reaches no further than this
    // class anyway. After an earlier Release the control pointers are null and the row list is
    // empty, so ClearControls finds nothing left to detach.
    CIeumListScreen::Release();
}

void CIeumListScreen::Release()
{
    CScreen::Release();
    // A posted rebuild holds this screen's pointer and would build controls on it again, so it is
    // cancelled before the controls go.
    m_rebuild.Cancel();
    ClearControls();
}

// Search mode paints in its own order: background, then the box, then the children, because the
// search field is transparent and lets the box show through.
void CIeumListScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_mode != MODE_SEARCH) {
        CScreen::Paint(dc, clip, x, y);
        return;
    }
    // The search layout has no search bar of its own: the list layout's box, at the same place,
    // shows where the name is typed, between the search icon and the search button.
    CFontTable::GetInstance();
    FillScreenBackground(dc, clip);
    if (CImage* box = GetSourceImage(kImageSearchBox, kScreenGrey)) {
        box->Draw(dc, x + kSearchBoxLeft, y + kSearchBoxTop, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}

CIeumListRow* CIeumListScreen::GetRow(int index) const
{
    return index >= 0 && index < GetRowCount() ? m_rows[static_cast<std::size_t>(index)].get() : nullptr;
}

void CIeumListScreen::OnOpening(const SIeumListOpening& opening)
{
    m_groupTab = opening.group;
    m_currentPage = opening.page;
    m_stripPage = opening.firstStripPage;
    m_groups = opening.groups;
    // Looks the tab up in m_groups, so the groups carried over by the opening must be stored
    // first. They let the first request name its group before any answer has arrived.
    m_groupNumber = GetGroupNumberOfTab(m_groupTab);
    OnShownAgain();
}

void CIeumListScreen::OnShownAgain()
{
    // Shown again (a child screen left): the current state reloaded.
    if (m_mode == MODE_SEARCH) {
        RequestSearch(m_keyword, m_currentPage);
        // RequestSearch has already built its layout, so the transition ends here without the
        // answer. In the list modes BuildListLayout completes it once the answer is in.
        GetScreenManager()->CompleteTransition();
        return;
    }
    RequestList(m_currentPage, m_mode == MODE_GROUP ? MODE_GROUP : MODE_LIST);
}

// The tab's group as the service numbers it: the strip shows "전체" and then the groups in the
// order of the answer, so tab k stands for the answer's group k - 1.
CString CIeumListScreen::GetGroupNumberOfTab(int tab) const
{
    // Tab 2 gives the number of m_groups[1]. A tab beyond the known groups, or a group with an
    // empty number, falls back to the tab itself as text: tab 3 with two groups gives "3", and tab
    // 0 or below gives "0".
    if (tab > 0 && tab <= m_groups.GetSize() && !m_groups[tab - 1].group_number.IsEmpty()) {
        return m_groups[tab - 1].group_number;
    }
    return CString(FormatWide(u"%d", tab > 0 ? tab : 0));
}

void CIeumListScreen::RequestList(int page, int mode)
{
    m_previousMode = m_mode;
    m_listPage = m_currentPage;
    m_mode = mode;
    m_listRequest.SetMyId(ReadSettingValue(kSettingMyId).GetString());
    m_listRequest.SetGroup(m_groupNumber.GetString());
    m_listRequest.SetPage(page);
    // The request object is shared with the search, so the keyword is blanked here to keep an
    // earlier search from narrowing the list.
    m_listRequest.SetKeyword(u"");
    m_keyword.Empty();
    m_currentPage = page;
    m_calls.Submit(m_listRequest, kListAnswers, &CIeumListScreen::OnList);
}

// The keyword may be a reference to m_keyword itself, as when a result page is chosen, so
// m_keyword must not be emptied before it has been read. The layout is built before the submit:
// title bar, field and back-to-list button stand while the answer is awaited, and
// ShowSearchResults adds to them.
void CIeumListScreen::RequestSearch(const CString& keyword, int page)
{
    m_previousMode = m_mode;
    m_mode = MODE_SEARCH;
    m_listRequest.SetMyId(ReadSettingValue(kSettingMyId).GetString());
    m_listRequest.SetPage(page);
    m_listRequest.SetKeyword(keyword.GetString());
    m_keyword = keyword;
    m_currentPage = page;
    BuildSearchLayout();
    m_calls.Submit(m_listRequest, kListAnswers, &CIeumListScreen::OnList);
}

void CIeumListScreen::RequestMainId(const CString& memberId)
{
    m_mainIdRequest.SetMemberId(memberId.GetString());
    m_calls.Submit(m_mainIdRequest, kMainIdAnswers, &CIeumListScreen::OnMainId);
}

void CIeumListScreen::OnMainId()
{
    OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, EHomeKind::ById, EBlogHomeKind::Blog);
}

void CIeumListScreen::OnList()
{
    // A 204 comes with an empty result: the list shows the strip with "전체" alone and the empty
    // label.
    if (m_mode == MODE_SEARCH) {
        ShowSearchResults();
    } else {
        BuildListLayout();
    }
}

void CIeumListScreen::BuildListLayout()
{
    // The screen lets go of its children before ClearControls deletes them, so it is not left
    // holding deleted controls.
    RemoveAllChildren();
    ClearControls();
    // Taken from the answer before the strip is built, since AddGroupStrip reads m_groups. They
    // also go along to the next screen in ReplaceWithList.
    m_groups = m_listRequest.GetList().groups;
    AddGroupStrip();
    AddSearchIcon();
    m_searchBar = AddImageButton(ID_SEARCH_BAR, kSearchBoxLeft, kSearchBoxTop, 480, 74, kImageSearchBox, 0);
    m_searchBar->m_clicked.Bind(*this, &CIeumListScreen::EnterSearch);
    // Only a list with friends gets a scroll area. ShowListRows appends to m_listPanel without a
    // null check, so it must follow AddListArea; the empty page has no panel.
    if (m_listRequest.GetList().friends.GetSize() > 0) {
        AddListArea();
        ShowListRows();
    } else {
        AddEmptyLabel();
    }
    AddBottomTabs();
    GetScreenManager()->CompleteTransition();
}

void CIeumListScreen::AddGroupStrip()
{
    CSimpleArray<CString> names;
    for (int i = 0; i < m_groups.GetSize(); ++i) {
        names.Add(m_groups[i].group_name);
    }
    m_groupStrip = m_controls.Add(new CGroupTabStrip);
    m_groupStrip->SetGroups(names);
    m_groupStrip->Select(m_groupTab, m_stripPage);
    m_groupStrip->Place(ID_GROUP_STRIP);
    m_groupStrip->m_chosen.Bind(*this, &CIeumListScreen::OnGroupTab);
    AddChild(m_groupStrip);
}

void CIeumListScreen::AddSearchIcon()
{
    m_searchIcon = m_controls.Add(new CLabel);
    // The picture depends on whether the field has reported a change since the last build. The
    // flag is cleared right after, so it counts for one build only.
    m_searchIcon->SetImage(GetSourceImage(m_typed != 0 ? 777 : 776, kScreenGrey));
    m_searchIcon->m_transparent = 1;
    m_typed = 0;
    m_searchIcon->Create(ID_SEARCH_ICON, 15, 83, 79, 51);
    AddChild(m_searchIcon);
}

CImageButton* CIeumListScreen::AddImageButton(int id, int x, int y, int width, int height, int normal,
                                              int pressed)
{
    auto* button = m_controls.Add(new CImageButton);
    // A pressed image number of 0 means the button has no pressed picture, as with the search bar.
    button->SetImages(GetSourceImage(normal, kScreenGrey),
                      pressed != 0 ? GetSourceImage(pressed, kScreenGrey) : nullptr, nullptr, nullptr);
    button->Create(id, x, y, width, height);
    AddChild(button);
    return button;
}

void CIeumListScreen::AddListArea()
{
    // Gives back the panel that holds the rows and sets m_listArea to the scroll area around it.
    // The area runs from kListTop down to the top of the tab bar.
    m_listPanel = AddScrollPanel(m_controls, *this, ID_LIST_AREA, ID_LIST_PANEL,
                                 RECT{0, kListTop, GetWidth(), GetHeight() - CTabBar::kHeight}, &m_listArea);
}

void CIeumListScreen::AddEmptyLabel()
{
    m_emptyLabel = m_controls.Add(new CLabel);
    m_emptyLabel->m_text = kEmptyText;
    m_emptyLabel->SetStyle(CFontTable::GetInstance()->GetFont24(), kMutedText, kCentred, 0, 0, 0, 0);
    m_emptyLabel->SetTextStyle(&m_emptyStyle);
    m_emptyLabel->m_transparent = 1;
    m_emptyLabel->Create(ID_EMPTY_LABEL, 22, 124, 437, 239);
    AddChild(m_emptyLabel);
}

void CIeumListScreen::AddBottomTabs()
{
    m_tabBar = AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, CString(), kSelectedTab);
}

void CIeumListScreen::ShowListRows()
{
    RemoveFromParent(m_emptyLabel);
    RemoveFromParent(m_backToList.get());
    AddRows();
    InvalidateMainWindow();
    const CSimpleArray<CIeumListItem>& friends = m_listRequest.GetList().friends;
    // The service counts pages from 1 and the navigator from 0: answer page 3 selects index 2, and
    // OnPageChosen adds the 1 back.
    PlacePageNavigator(friends.GetSize() > 0 ? friends[0].onedegree_cpage - 1 : 0,
                       m_listRequest.GetList().onedegree_tot_page);
}

// Rebuilds the rows from the current answer. A row's index is at once its place in friends and in
// m_rows and the offset of its id, so row 3 has id 103; skipping an entry here would break the
// taps. The panel gets plain pointers while m_rows owns the rows, and these stay at their
// addresses when the vector grows.
void CIeumListScreen::AddRows()
{
    DeleteRows();
    const CSimpleArray<CIeumListItem>& friends = m_listRequest.GetList().friends;
    for (int i = 0; i < friends.GetSize(); ++i) {
        auto row = std::make_unique<CIeumListRow>();
        BindRow(*row, i);
        row->Setup(ID_FIRST_ROW + i, friends[i]);
        m_listPanel->AppendChild(row.get());
        m_rows.push_back(std::move(row));
    }
    FitPanel();
}

// The bottom of what the panel holds: its last child's, or its top when it holds nothing.
int CIeumListScreen::GetPanelContentBottom() const
{
    if (m_listPanel == nullptr || m_listPanel->GetChildren().IsEmpty()) {
        return 0;
    }
    return m_listPanel->GetChildren().GetTail()->m_rect.bottom;
}

// Whether the panel's rows, unscrolled, end above the place on the screen under the list, so that
// what lies there covers none of them.
bool CIeumListScreen::RowsLeaveScreenPlace() const
{
    // With the list at 144 and the place at 581, content may reach 437: a bottom of 437 still
    // leaves the place free, 438 does not. Without a panel the content counts as 0, so the answer
    // is yes.
    return kListTop + GetPanelContentBottom() <= kScreenPlacedY;
}

// The panel is as tall as the list area, or as its content when that is taller, so the area
// scrolls over every row.
void CIeumListScreen::FitPanel()
{
    if (m_listPanel != nullptr && m_listArea != nullptr) {
        // Works out the height afresh from the last child, so it has to run again after anything
        // is appended. With an area of 400, content of 250 gives 400 and content of 900 gives 900.
        const int height = std::max(m_listArea->GetHeight(), GetPanelContentBottom());
        m_listPanel->m_rect.bottom = m_listPanel->m_rect.top + height;
    }
}

void CIeumListScreen::PlacePageNavigator(int index, int count)
{
    if (m_pageNavigator != nullptr) {
        // The old navigator must leave its parent before m_navigator is assigned below, which
        // destroys it.
        RemoveFromParent(m_pageNavigator);
        m_pageNavigator = nullptr;
    }
    m_navigator = std::make_unique<CPageNavigator>();
    m_pageNavigator = m_navigator.get();
    m_pageNavigator->m_pageChosen.Set([this](CPageChoice choice) { OnPageChosen(choice.page); });
    m_pageNavigator->SetPageCount(count);
    m_pageNavigator->SetCurrentPage(index);
    // Under a short list the navigator lies on the screen, unless the back-to-list button already
    // holds that place: then it follows the rows so that both can be tapped.
    const bool backToListOnScreen = m_backToList != nullptr && m_backToList->m_parent == this;
    if (RowsLeaveScreenPlace() && !backToListOnScreen) {
        m_pageNavigator->Create(ID_PAGE_NAVIGATOR, 0, kScreenPlacedY, kNavigatorWidth, kNavigatorHeight);
        AddChild(m_pageNavigator);
    } else {
        m_pageNavigator->Create(ID_PAGE_NAVIGATOR, 0, 15, kNavigatorWidth, kNavigatorHeight);
        // The panel exists here, because both callers have run AddRows before placing the
        // navigator.
        m_listPanel->AppendChild(m_pageNavigator);
        FitPanel();
    }
}

// Deletes every control of the page before building, the clicked one included, so clicks reach it
// through m_rebuild and not directly. It leaves m_listArea null, and the results area is added
// when the answer comes.
void CIeumListScreen::BuildSearchLayout()
{
    RemoveAllChildren();
    ClearControls();
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, u"Search", &kBackButtonImages, nullptr);
    m_titleBar->SetButtonActions([this] { OnBack(); });
    AddChild(m_titleBar);
    AddSearchIcon();
    m_searchButton = AddImageButton(ID_SEARCH_BUTTON, 385, 83, 79, 51, 658, 659);
    m_searchButton->m_clicked.Bind(*this, &CIeumListScreen::OnSearchButton);

    m_searchField = m_controls.Add(new CEditField);
    m_searchField->SetFont(CFontTable::GetInstance()->GetFont24());
    m_searchField->SetBackColor(kWhiteBackground);
    m_searchField->SetBorderColor(kWhiteBackground);
    m_searchField->SetCaretColor(kCaretColor);
    m_searchField->SetTransparent(true);
    m_searchField->SetMultiLine(false);
    m_searchField->SetMaxChars(kSearchMaxChars);
    m_searchField->SetHintText(u"이음이름");
    m_searchField->m_notify = 1;
    m_searchField->m_changed.Set([this] { m_typed = 1; });
    m_searchField->m_blinkEnabled = 0;
    m_searchField->Create(ID_FIELD, 60, 93, 310, 30);
    AddChild(m_searchField);
    // The field is new at each build, so the searched name is put back into it. On entering search
    // from the list m_keyword is empty and the hint stays.
    if (!m_keyword.IsEmpty()) {
        m_searchField->SetText(m_keyword.GetString());
        m_searchField->SetHintShown(false);
    }
    // ClearControls has left no panel, so the button goes on the screen at kScreenPlacedY.
    // ShowSearchResults places it again once there are rows to measure.
    PlaceBackToList();
    AddBottomTabs();
    InvalidateMainWindow();
}

// A new back-to-list button: on the screen under rows that leave its place free, else at the
// panel's foot.
void CIeumListScreen::PlaceBackToList()
{
    // Detached first, because the assignment below destroys the old button.
    RemoveFromParent(m_backToList.get());
    m_backToList = std::make_unique<CImageButton>();
    m_backToList->SetImages(GetSourceImage(707, kScreenGrey), GetSourceImage(708, kScreenGrey), nullptr,
                            nullptr);
    m_backToList->m_clicked.Set([this] {
        if (m_mode == MODE_SEARCH) {
            LeaveSearch();
        }
    });
    if (!RowsLeaveScreenPlace()) {
        m_backToList->Create(ID_BACK_TO_LIST, 130, 15, 480, kNavigatorHeight);
        // No null check is needed: RowsLeaveScreenPlace is false only when a panel with content
        // exists.
        m_listPanel->AppendChildWithGap(m_backToList.get(), kBackToListGap);
        FitPanel();
        m_listPanel->m_rect.bottom += kBackToListExtension;
    } else {
        m_backToList->Create(ID_BACK_TO_LIST, 130, kScreenPlacedY, 222, 51);
        AddChild(m_backToList.get());
    }
}

void CIeumListScreen::ShowSearchResults()
{
    if (m_listArea == nullptr || m_listArea->m_parent != this) {
        AddListArea();
    }
    const CSimpleArray<CIeumListItem>& friends = m_listRequest.GetList().friends;
    if (friends.GetSize() == 0) {
        // Over the empty list area; the back-to-list button stays where the search layout put it.
        AddEmptyLabel();
        InvalidateMainWindow();
        return;
    }
    AddRows();
    // The order matters: the button is placed by the rows alone, and the navigator then checks
    // where the button went and lies after it if both are in the panel.
    PlaceBackToList();
    PlacePageNavigator(friends[0].onedegree_cpage - 1, m_listRequest.GetList().onedegree_tot_page);
    InvalidateMainWindow();
}

void CIeumListScreen::DeleteRows()
{
    if (m_listPanel != nullptr) {
        // The panel drops its pointers before the rows are destroyed. A navigator or back-to-list
        // button inside it is taken out too, but not deleted.
        m_listPanel->RemoveAllChildren();
    }
    m_rows.clear();
}

// Takes the page apart from the inside out. Rows, button and navigator are detached while the
// panel that may hold them still exists, and the scroll area lets go of the panel before DeleteAll
// destroys both. The pointers are then nulled, because other methods test them to learn what the
// current layout has; a new pointer into m_controls must be added here as well.
void CIeumListScreen::ClearControls()
{
    DeleteRows();
    RemoveFromParent(m_backToList.get());
    RemoveFromParent(m_pageNavigator);
    m_backToList.reset();
    m_navigator.reset();
    if (m_listArea != nullptr) {
        m_listArea->SetContent(nullptr);
    }
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_groupStrip = nullptr;
    m_listArea = nullptr;
    m_listPanel = nullptr;
    m_pageNavigator = nullptr;
    m_tabBar = nullptr;
    m_searchIcon = nullptr;
    m_emptyLabel = nullptr;
    m_searchField = nullptr;
    m_searchBar = nullptr;
    m_searchButton = nullptr;
}

void CIeumListScreen::OnBack()
{
    if (m_mode == MODE_SEARCH) {
        LeaveSearch();
        OnInputPanelHidden();
    } else {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

// Codes below kMoreCode are tabs, and each opens at its page 1 with the strip on the half that
// shows it. kMoreCode turns the strip over: from its first page it opens tab kTabsPerPage, the
// first tab of the second, and from there it goes back to tab 0. Other codes are ignored.
void CIeumListScreen::OnGroupTab(int code)
{
    if (code >= 0 && code < CGroupTabStrip::kMoreCode) {
        m_previousMode = m_mode;
        m_mode = MODE_GROUP;
        ReplaceWithList(code, 1, code < CGroupTabStrip::kTabsPerPage ? 1 : 0);
    } else if (code == CGroupTabStrip::kMoreCode) {
        const int firstStripPage = m_stripPage != 0 ? 0 : 1;
        ReplaceWithList(firstStripPage != 0 ? 0 : CGroupTabStrip::kTabsPerPage, 1, firstStripPage);
    }
}

// The page counts from 1. The new screen starts in MODE_LIST and loads its own list; the groups go
// along so that it can turn the tab into a group number.
void CIeumListScreen::ReplaceWithList(int tab, int page, int firstStripPage)
{
    GetScreenManager()->ReplaceTopScreen(
        NewScreen(SIeumListOpening{
            .group = tab, .page = page, .firstStripPage = firstStripPage, .groups = m_groups}),
        nullptr);
}

// Points into the current answer, so the result is for use at once and must not be kept across a
// new request. An index outside the answer gives null, and the row actions then do nothing.
const CIeumListItem* CIeumListScreen::GetEntry(int index)
{
    const CSimpleArray<CIeumListItem>& friends = m_listRequest.GetList().friends;
    return index >= 0 && index < friends.GetSize() ? &friends[index] : nullptr;
}

void CIeumListScreen::BindRow(CIeumListRow& row, int index)
{
    // The row keeps its index, not the entry, so the friend is looked up when the tap comes.
    row.m_pictureTapped.Set([this, index] { OpenFriendHome(index); });
    row.m_homeTapped.Set([this, index] { OpenFriendHome(index); });
    row.m_callTapped.Set([this, index] { CallFriend(index); });
    row.m_messageTapped.Set([this, index] { MessageFriend(index); });
    row.m_saveTapped.Set([this, index] { SaveFriendContact(index); });
}

void CIeumListScreen::OpenFriendHome(int index)
{
    if (const CIeumListItem* entry = GetEntry(index)) {
        // The home opens later, in OnMainId, once the service has given the friend's main id.
        RequestMainId(entry->onedegree_id);
    }
}

void CIeumListScreen::CallFriend(int index)
{
    if (const CIeumListItem* entry = GetEntry(index)) {
        MakePhoneCall(entry->onedegree_hcellphone.GetString(), 1);
    }
}

void CIeumListScreen::MessageFriend(int index)
{
    if (const CIeumListItem* entry = GetEntry(index)) {
        ComposeTextMessage(entry->onedegree_hcellphone.GetString(), 1, 0);
    }
}

void CIeumListScreen::SaveFriendContact(int index)
{
    if (const CIeumListItem* entry = GetEntry(index)) {
        GetScreenManager()->OpenScreen(NewScreen(SSaveContactOpening{.kind = ESaveContactKind::FromFriendList,
                                                                     .memberId = entry->onedegree_id}),
                                       nullptr);
    }
}

// The pages of a search are built anew on this screen, the navigator clicked among the controls
// that go; the pages of the list open a new screen.
void CIeumListScreen::OnPageChosen(int page)
{
    if (m_mode == MODE_SEARCH) {
        // The navigator's index 1 asks for page 2. The keyword is read when the step runs, and it
        // is still the one of the results shown.
        m_rebuild.Post([this, page] { RequestSearch(m_keyword, page + 1); });
    } else {
        ReplaceWithList(m_groupTab, page + 1, m_stripPage);
    }
}

void CIeumListScreen::OnSearchButton()
{
    const CString text = m_searchField != nullptr ? m_searchField->GetText() : CString();
    if (text.IsEmpty()) {
        ShowNotice({kNoNameText});
        OnInputPanelHidden();
        return;
    }
    // The search layout replaces the button clicked.
    m_rebuild.Post([this, text] {
        RequestSearch(text, 1);
        OnInputPanelHidden();
    });
}

// The search layout replaces the list's page, the search bar clicked with it.
void CIeumListScreen::EnterSearch()
{
    m_rebuild.Post([this] {
        m_previousMode = m_mode;
        m_mode = MODE_SEARCH;
        // Remembers the list page, because RequestSearch uses m_currentPage for result pages. From
        // list page 3, turning to result page 2 leaves m_listPage at 3, and LeaveSearch reopens
        // page 3.
        m_listPage = m_currentPage;
        // Nothing is requested yet: the page shows an empty field until the search button is
        // clicked.
        BuildSearchLayout();
        // Through the program's focus, so that the field hears when a tap elsewhere takes it away.
        SetFocusControl(m_searchField);
        InvalidateMainWindow();
    });
}

void CIeumListScreen::LeaveSearch()
{
    ReplaceWithList(m_groupTab, m_listPage, m_stripPage);
}

void CIeumListScreen::OnInputPanelHidden()
{
    // The list layout has no field, so the pointer is null there.
    if (m_searchField != nullptr) {
        m_searchField->HideInputMenuBar();
    }
}

CPage* CreateIeumListScreen(SIeumListOpening opening)
{
    return new CIeumListScreen(std::move(opening));
}
