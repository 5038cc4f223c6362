/*
 * Runs the composer's view page as a cycle: build the controls, fill the text area, let the member
 * edit, open a child, then build again from what was kept. ShowPage drives that build for an
 * opening, for a return without a result and for a child's result. A snapshot has to be taken
 * before a child opens, because the next build reads the content back from it. The written page
 * and the sticker flag last for one build, while the background choice and the snapshot persist.
 * SavePicture ends the cycle by handing back the path of the rendered page.
 */
#include "screens/writing/compose/ComposeViewScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/WritingScreenFactories.h"

#include "screens/writing/ToolTabs.h"
#include "screens/writing/compose/ComposeWriteScreen.h"
#include "screens/writing/pickers/BackgroundChosen.h"
#include "screens/writing/pickers/BackgroundPicker.h"
#include "screens/writing/pickers/PhoneAlbumPicked.h"
#include "screens/writing/pickers/PhoneAlbumPicker.h"
#include "screens/writing/pickers/StickerChosen.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/TemporaryJpeg.h"
#include "ui/ButtonImages.h"
#include "ui/ComposerImages.h"
#include "ui/ImageButton.h"
#include "ui/ImageFileName.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr int kScrollLeft = 40;
constexpr int kScrollTop = 135;
constexpr int kPageWidth = 400;
constexpr int kPageHeight = 529;
// Subtracted from the screen's height to get the view's: a screen 800 high gives a view of 584,
// from y 135 to 719.
constexpr int kScrollHeightLoss = 216; // the title bar, the buttons and the tab bar

// The page's text flow.
constexpr int kDisplayFlags = COMPOSE_SHOW_CURSOR | COMPOSE_SHOW_DELETE_MARKS;
constexpr int kTopMargin = 46;
constexpr int kLeftMargin = 20;
constexpr int kLineHeight = 44;
constexpr int kLineLimit = 10;
constexpr int kSpaceBase = 66;
constexpr int kGlyphHeight = 39;

struct SButtonPlace
{
    int id;
    int x;
    int y;
    int width;
    int height;
    CImagePair images;
};

// AddButtons walks this table in step with its own arrays of member slots and handlers, so the
// order here (undo, redo, background, sticker) must match theirs.
constexpr SButtonPlace kButtons[] = {
    {CComposeViewScreen::kUndoId, 129, 78, 107, 52, {1082, 1083}},
    {CComposeViewScreen::kRedoId, 244, 78, 107, 52, {1073, 1074}},
    {CComposeViewScreen::kBackgroundId, 7, 606, 120, 60, {1068, 1069}},
    {CComposeViewScreen::kStickerId, 127, 606, 120, 60, {1077, 1078}},
};

// A tab's position is the index OnTab receives, so the order must follow ETab. Each entry gives
// two pictures, which leaves the checked ones at 0 and makes the tabs plain.
constexpr SToolTab kTabs[] = {{56, 57}, {97, 98}, {146, 147}, {66, 67}, {135, 137}};

constexpr LPCWSTR kSaveFailedText = u"내용을 저장하지 못했습니다.";

CImage* PageImage(int id)
{
    return GetSourceImage(id, kScreenGrey);
}

} // namespace

CComposeViewScreen::CComposeViewScreen(SComposeViewOpening opening) : CTypedScreen(opening)
{}

CComposeViewScreen::~CComposeViewScreen()
{
    Release();
}

// Runs before each build as well as at destruction. The base class goes first, while the controls
// it releases still exist; DeleteAll then destroys them, so the pointers into the list are cleared
// to keep them from dangling. The text area is a member, so it is released but not deleted and can
// be created again.
void CComposeViewScreen::Release()
{
    CScreen::Release(); // the scroll view releases the panel, which releases the text area
    m_textArea.Release();
    m_ownedControls.DeleteAll();
    m_titleBar = nullptr;
    m_tabBar = nullptr;
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_undoButton = nullptr;
    m_redoButton = nullptr;
    m_backgroundButton = nullptr;
    m_stickerButton = nullptr;
}

void CComposeViewScreen::OnOpening(const SComposeViewOpening& opening)
{
    m_openedFromTouchContent = opening.kind == EComposeViewKind::FromTouchContent ? 1 : 0;
    ShowPage();
}

void CComposeViewScreen::OnShownAgain()
{
    ShowPage();
}

// The order matters: the content needs the text area that BuildPage creates, and the undo buttons
// need the counts that hold after the content is read.
void CComposeViewScreen::ShowPage()
{
    BuildPage();
    FillContent();
    UpdateUndoButtons();
    GetScreenManager()->CompleteTransition();
    // What the child handed back is in the page now.
    m_writtenPage.reset();
    // Without this reset the next build would add the same sticker again.
    m_stickerChosen = false;
}

// Background numbers are 1-based here and 0-based in the member: number 3 is kept as index 2, and
// AddTextArea turns it back into 3. A number out of range leaves the present background, photo or
// not, as it was.
void CComposeViewScreen::TakeBackground(const SBackgroundChosen& background)
{
    if (background.choice == EBackgroundChoice::Photo) {
        // ShowPage normally completes the transition, but this path skips it. The snapshot taken
        // before the background picker opened still holds the page, so none is taken here, where
        // the text area has not been filled again.
        GetScreenManager()->CompleteTransition();
        m_results.OpenForResult(SPhoneAlbumPickerOpening{},
                                [this](const SPhoneAlbumPicked& photos) { TakePhotos(photos); });
        return;
    }
    if (background.number >= 1 && background.number <= kBackgroundCount) {
        m_backgroundIndex = background.number - 1;
        m_photoBackground = 0;
    }
    ShowPage();
}

void CComposeViewScreen::TakePhotos(const SPhoneAlbumPicked& photos)
{
    // Only the first photo is used. An empty list keeps the former background, and the page is
    // still built again.
    if (photos.paths.GetSize() > 0) {
        m_photo.LoadFile(CImageFileName(photos.paths[0]));
        m_photoBackground = 1;
    }
    ShowPage();
}

void CComposeViewScreen::TakeSticker(const SStickerChosen& sticker)
{
    // Stored 0-based like the background; FillContent adds the one back.
    if (sticker.number >= 1 && sticker.number <= kStickerCount) {
        m_stickerIndex = sticker.number - 1;
    }
    m_stickerChosen = true;
    ShowPage();
}

void CComposeViewScreen::TakeWrittenPage(const SWrittenPage& written)
{
    // Only stored here, because BuildPage releases the text area first; FillContent reads the
    // record once the area is created again.
    m_writtenPage = written.record;
    ShowPage();
}

void CComposeViewScreen::BuildPage()
{
    // The last build's controls must go first, or a return from a child would add a second set.
    Release();
    m_titleBar = m_ownedControls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, u"보기모드", &kCancelButtonImages, &kSaveButtonImages);
    // The null argument means that no picture goes back; the depth is the same as for a saved one.
    m_titleBar->SetButtonActions([this] { GetScreenManager()->GoBack(GetBackDepth(), nullptr); },
                                 [this] { SavePicture(); });
    AddChild(m_titleBar);

    // The rectangle is in screen coordinates, 40 to 440 across. The panel inside is kPageHeight
    // high, so the page scrolls only where the view is lower than 529.
    const RECT view{kScrollLeft, kScrollTop, kScrollLeft + kPageWidth,
                    kScrollTop + GetHeight() - kScrollHeightLoss};
    m_panel =
        AddScrollPanel(m_ownedControls, *this, kScrollViewId, kPanelId, view, &m_scrollView, kPageHeight);
    AddTextArea();
    AddButtons();
    AddTabBar();
}

void CComposeViewScreen::AddTextArea()
{
    m_textArea.SetDisplayFlags(kDisplayFlags);
    if (m_photoBackground != 0) {
        // The area is given the address of m_photo, a member that stays in place while pages are
        // released and built.
        m_textArea.SetBackground(&m_photo, COMPOSE_BACKGROUND_CENTRED);
    } else {
        const int number = m_backgroundIndex + 1;
        // A numbered background is made of three pictures, parts 0 to 2, asked for by its 1-based
        // number.
        m_textArea.SetPageImages(PageImage(GetBackgroundPageId(number, 0)),
                                 PageImage(GetBackgroundPageId(number, 1)),
                                 PageImage(GetBackgroundPageId(number, 2)));
    }
    m_textArea.m_topMargin = kTopMargin;
    m_textArea.m_leftMargin = kLeftMargin;
    m_textArea.m_lineHeight = kLineHeight;
    m_textArea.m_lineLimit = kLineLimit;
    m_textArea.m_spaceBase = kSpaceBase;
    m_textArea.m_glyphHeight = kGlyphHeight;
    m_textArea.Create(kTextAreaId, 0, 0, kPageWidth, kPageHeight);
    m_panel->AppendChild(&m_textArea);
}

// Picks one source for the content. A written page that reads well wins, and its history is
// cleared so that undo cannot step back into the content it replaced. If there is none, or it
// cannot be read, the snapshot is used, which for the write mode is the page as it was before that
// screen opened. On a first opening there is neither, and nothing is read.
void CComposeViewScreen::FillContent()
{
    if (m_writtenPage.has_value() &&
        m_textArea.ReadRecord(m_writtenPage->data(), static_cast<int>(m_writtenPage->size()))) {
        m_textArea.ClearHistory();
        return;
    }
    if (m_hasSnapshot) {
        m_textArea.ReadRecord(m_snapshot.data(), static_cast<int>(m_snapshot.size()));
    }
    // Comes after the snapshot is read, so that the sticker is added to the restored page and not
    // replaced by it.
    if (m_stickerChosen) {
        const int number = m_stickerIndex + 1;
        m_textArea.AddSticker(GetSourceImage(GetStickerPageId(number), kUndecodedColor),
                              GetStickerPageId(number));
    }
}

void CComposeViewScreen::AddButtons()
{
    // Slots, handlers and kButtons are matched by index; a new button needs an entry in each of
    // the three and a higher loop limit.
    CImageButton** slots[] = {&m_undoButton, &m_redoButton, &m_backgroundButton, &m_stickerButton};
    void (CComposeViewScreen::*clicked[])() = {&CComposeViewScreen::Undo, &CComposeViewScreen::Redo,
                                               &CComposeViewScreen::OpenBackgroundPicker,
                                               &CComposeViewScreen::OpenStickerPicker};
    for (int i = 0; i < 4; ++i) {
        const SButtonPlace& place = kButtons[i];
        CImageButton* button = m_ownedControls.Add(new CImageButton);
        button->SetImages(PageImage(place.images.normal), PageImage(place.images.pressed), nullptr, nullptr);
        button->Create(place.id, place.x, place.y, place.width, place.height);
        button->m_clicked.Bind(*this, clicked[i]);
        AddChild(button);
        *slots[i] = button;
    }
}

void CComposeViewScreen::AddTabBar()
{
    m_tabBar = m_ownedControls.Add(new CTabBar);
    PlaceToolTabs(*m_tabBar, kTabBarId, kTabs);
    m_tabBar->m_tabChosen.Bind(*this, &CComposeViewScreen::OnTab);
    AddChild(m_tabBar);
}

// Greys out a button whose count is 0. It has to be called after each change to the text area's
// history, and it repaints a button only when its state really changes.
void CComposeViewScreen::UpdateUndoButtons()
{
    const std::pair<CImageButton*, int> buttons[] = {{m_undoButton, m_textArea.GetUndoCount()},
                                                     {m_redoButton, m_textArea.GetRedoCount()}};
    for (const auto& [button, count] : buttons) {
        if (button == nullptr) {
            continue;
        }
        const int state = count == 0 ? WIDGET_DISABLED : WIDGET_NORMAL;
        if (button->m_state != state) {
            button->m_state = state;
            button->Invalidate();
        }
    }
}

void CComposeViewScreen::Undo()
{
    m_textArea.Undo();
    UpdateUndoButtons();
}

void CComposeViewScreen::Redo()
{
    m_textArea.Redo();
    UpdateUndoButtons();
}

void CComposeViewScreen::OpenBackgroundPicker()
{
    // The return builds the page from the snapshot, so edits made since the last one would be lost
    // without this call.
    TakeSnapshot();
    m_results.OpenForResult(SBackgroundPickerOpening{},
                            [this](const SBackgroundChosen& background) { TakeBackground(background); });
}

void CComposeViewScreen::OpenStickerPicker()
{
    TakeSnapshot();
    m_results.OpenForResult(SStickerPickerOpening{},
                            [this](const SStickerChosen& sticker) { TakeSticker(sticker); });
}

void CComposeViewScreen::OnTab(int index)
{
    switch (index) {
    case TAB_DELETE:
        m_textArea.DeleteBeforeCursor();
        break;
    case TAB_LEFT:
        m_textArea.MoveCursor(CURSOR_LEFT);
        break;
    case TAB_RIGHT:
        m_textArea.MoveCursor(CURSOR_RIGHT);
        break;
    case TAB_LINE_BREAK:
        m_textArea.InsertLineBreak();
        break;
    case TAB_WRITE:
        // The fresh snapshot serves twice: it is the page the write mode opens with, and what the
        // view restores if that screen returns without a result.
        TakeSnapshot();
        m_results.OpenForResult(SComposeWriteOpening{m_snapshot},
                                [this](const SWrittenPage& written) { TakeWrittenPage(written); });
        break;
    default:
        // An unknown index changes nothing, so the undo buttons need no update.
        return;
    }
    UpdateUndoButtons();
}

// Asks for the record's size first, since WriteRecord gets only a pointer and the buffer must
// already be large enough. The flag tells a snapshot from none at all and is not reset afterwards,
// so later builds go on reading the latest one.
void CComposeViewScreen::TakeSnapshot()
{
    m_snapshot.assign(static_cast<size_t>(m_textArea.GetRecordSize()), 0);
    m_textArea.WriteRecord(m_snapshot.data());
    m_hasSnapshot = true;
}

// A picture that could not be written whole is not handed back: the member is told and stays on
// the page.
void CComposeViewScreen::SavePicture()
{
    const CString path = SaveTemporaryJpeg(m_textArea.RenderToBitmap()); // the area keeps the bitmap
    if (path.IsEmpty()) {
        ShowNotice({kSaveFailedText});
        return;
    }
    m_savedPath = path;
    SComposedPicture picture;
    picture.path = path;
    // The depth is 0 for a write form and 1 when the touch content screen opened this one, which
    // skips that screen.
    HandBack(GetBackDepth(), std::move(picture));
}

CPage* CreateComposeViewScreen(SComposeViewOpening opening)
{
    return new CComposeViewScreen(opening);
}
