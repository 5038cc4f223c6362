/*
 * Runs the form for one diary entry, from the choice of a folder to the registered entry. The
 * opening asks for the folders, and their answer fills the default folder and builds the rows.
 * Tapping a row opens a child screen whose answer changes a field and then rebuilds the form, so
 * the fields hold the state and the controls are disposable. Submit checks the fields, sends a
 * picture through Upload when there is one, and Post follows with the names and sizes that came
 * back. A confirmed registration hands the folder to the screen that opened this one.
 */
#include "screens/album/DiaryWriteScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/CameraConfirmScreen.h"
#include "screens/album/DiaryFolderScreen.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/common/PageControls.h"
#include "screens/common/PhotoSourcePopup.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "screens/writing/pickers/DatePickResult.h"
#include "shell/Application.h"
#include "shell/DateTimeText.h"
#include "shell/NavKinds.h"
#include "shell/PhoneServices.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "ui/CheckBoxRow.h"
#include "ui/EditFieldRow.h"
#include "ui/ImagePreviewRow.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/Palette.h"
#include "ui/PhotoAttachRow.h"
#include "ui/ScrollView.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "platform/File.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char16_t* kWriteFailedText = kRegisterFailedText;

// The folders: any failure asks the member to check the login. A block notice cancels first.
constexpr SAnswerRow kFolderAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = u"로그인을 확인하세요.",
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};
// The entry and the picture: any failure is a failed registration; the form stays, and no entry
// goes out without its picture.
constexpr AnswerTable kWriteAnswers = kRegisterAnswers;
constexpr AnswerTable kUploadAnswers = kRegisterUploadAnswers<&CPhotoWriteForm::StoredNothing>;

// Shifts a control vertically and keeps its height, read before the top changes. Left and right
// stay as they are.
void MoveControlTo(CControl& control, int top)
{
    const int height = control.GetHeight();
    control.m_rect.top = top;
    control.m_rect.bottom = top + height;
}
// Taken off the panel's bottom in BuildForm before the rows are added.
constexpr int kPanelShorter = 81;
constexpr int kSpacerWidth = 150;
constexpr int kSpacerHeight = 73;
constexpr int kHandwritingWidth = 425;
constexpr int kPreviewBelowCaption = 35; // the page's top under the caption's
constexpr const char16_t* kHandwritingHint =
    u"터치하시면 손글씨 작성 보드로 이동합니다.작성된 내용은 이미지로 저장됩니다.";
// The same numbers come in as a folder's scope: LabelFolder spells out 0, 1 and 4 as literals, so
// a change here has to be made there too.
constexpr int kOpenScopePrivate = 0;
constexpr int kOpenScopeAll = 1;
constexpr int kOpenScopeFolder = 4;

// Uses the same format as a picked date in OpenDate, because Post and OpenDate cut year, month and
// day out of the text by fixed positions.
CString TodayText()
{
    CString text;
    FormatCurrentTime(text, kDateTimeWithWeekday);
    return text;
}

// The number the digits of the text make (0 without digits).
int ReadNumber(const CString& text)
{
    // Reading stops at the first character that is not a digit: "07" gives 0, then 0 * 10 + 7 = 7,
    // while "3-" gives 3 and "-3" gives 0. Callers pass at most four characters, so the number
    // cannot overflow.
    int number = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const WCHAR c = text[i];
        if (c < u'0' || c > u'9') {
            break;
        }
        number = number * 10 + (c - u'0');
    }
    return number;
}

// An empty path means no picture was made. The result of the deletion is ignored, so a file
// already gone changes nothing.
void DeleteMadePicture(const CString& path)
{
    if (!path.IsEmpty()) {
        DeleteFileW(path.GetString());
    }
}

} // namespace

// The opening is moved into the base first, so the mode has to be read back through GetOpening()
// and not from the moved parameter.
CDiaryWriteScreen::CDiaryWriteScreen(SDiaryWriteOpening opening)
    : CTypedScreen(std::move(opening)), m_mode(GetOpening().mode)
{}

// The handwriting file belongs to this screen and goes with it, whether or not the entry was
// registered.
CDiaryWriteScreen::~CDiaryWriteScreen()
{
    DeleteMadePicture(m_handwritingPath);
}

// The result is never empty, even for an empty name, since every case appends something. Submit
// can therefore take an empty m_folderName as "no folder yet". Scope 1 turns "A" into "A (전체공개)";
// an unknown scope adds just a space.
CString CDiaryWriteScreen::LabelFolder(const CString& name, int scope)
{
    switch (scope) {
    case 0:
        return name + u" (비공개)";
    case 1:
        return name + u" (전체공개)";
    case 4:
        return name + u" (이음공개)";
    default:
        return name + u" ";
    }
}

// The private option outranks the folder's scope. Without it, scope 1 is posted as 1 and any other
// scope as 4, so an unticked entry in a folder of scope 0 goes out as 4.
int CDiaryWriteScreen::GetOpenScope() const
{
    if (m_private) {
        return kOpenScopePrivate;
    }
    return m_folderScope == 1 ? kOpenScopeAll : kOpenScopeFolder;
}

// Opening and the children's answers.

void CDiaryWriteScreen::OnOpening(const SDiaryWriteOpening& opening)
{
    // Must be set before RequestFolders, which reads it for the call.
    m_ownerId = opening.ownerId;
    RequestFolders();
}

void CDiaryWriteScreen::OnShownAgain()
{
    // The children's answers are kept in fields, so building the rows anew shows the current
    // state.
    Rebuild();
}

void CDiaryWriteScreen::TakeHandwriting(const SComposedPicture& picture)
{
    // An empty path keeps the page made earlier; the form is rebuilt either way.
    KeepMadePicture(m_handwritingPath, picture.path);
    Rebuild();
}

// Makes the slot the owner of the new file and deletes the one it replaces. An empty path leaves
// the slot alone. When the path is the same as before, the file was written over in place, and
// deleting it would lose the new picture.
void CDiaryWriteScreen::KeepMadePicture(CString& slot, const CString& path)
{
    if (path.IsEmpty()) {
        return;
    }
    // A picture made before for the same place is no longer used.
    if (!slot.IsEmpty() && slot != path) {
        DeleteMadePicture(slot);
    }
    slot = path;
}

void CDiaryWriteScreen::DeleteForm()
{
    CPhotoWriteForm::DeleteForm();
    // The spacer is one of the controls the form owns, so the pointer would dangle once they are
    // deleted. OnPhotoRemoved tests it for null.
    m_spacer = nullptr;
}

// The calls.

void CDiaryWriteScreen::RequestFolders()
{
    m_folderRequest.SetOwnerId(m_ownerId);
    m_calls.Submit(m_folderRequest, kFolderAnswers, &CDiaryWriteScreen::OnFolders);
}

void CDiaryWriteScreen::OnFolders()
{
    const CSimpleArray<CDiaryFolderListItem>& folders = m_folderRequest.GetFolders().folders;
    // The first folder becomes the default. With an empty list, or a first folder without a
    // number, the folder fields stay empty and Submit refuses until the member picks one.
    if (folders.GetSize() > 0 && !folders[0].folder_no.IsEmpty()) {
        m_folderNo = folders[0].folder_no;
        m_folderScope = folders[0].folder_bopen;
        m_folderName = LabelFolder(folders[0].folder_nm, m_folderScope);
    }
    Rebuild();
}

// Checks in order: content, then folder, then the photo; the first that fails ends the attempt
// with the form untouched. Typed mode needs text, and a photo alone is not enough; handwriting
// mode needs the composed page.
void CDiaryWriteScreen::Submit()
{
    const bool typed = m_mode == EDiaryWriteMode::Typed;
    if (typed ? m_content.IsEmpty() : m_handwritingPath.IsEmpty()) {
        ShowErrorNotice(u"내용을 입력하세요.");
        return;
    }
    if (m_folderName.IsEmpty() || m_folderNo.IsEmpty()) {
        ShowErrorNotice(u"폴더를 선택하세요.");
        return;
    }
    // A photo cut short or removed since it was chosen is refused before any call.
    if (typed && !AcceptPhotosToRegister(m_attached)) {
        return;
    }
    // Cleared for each attempt. After a failed post the member can send again, and the names
    // stored by the earlier upload would otherwise go out along with the new ones.
    m_attachNames.RemoveAll();
    m_attachSizes.RemoveAll();
    // The handwriting is the page the composer made last; a typed entry's picture is its photo.
    if (!typed) {
        Upload(m_handwritingPath);
    } else if (m_attached.GetSize() > 0) {
        Upload(m_attached[0]);
    } else {
        // No picture, so the entry is posted at once with empty attachment lists.
        Post();
    }
}

void CDiaryWriteScreen::Upload(const CString& picture)
{
    // The entry's picture goes as it is, whatever its size.
    if (!FileExists(picture.GetString())) {
        // Nothing is posted in this case, as Post is reached from here only through OnUploaded.
        ShowErrorNotice(kWriteFailedText);
        return;
    }
    // The request object is reused between attempts, so a file left from the last one would be
    // sent again.
    m_uploadRequest.RemoveFiles();
    m_uploadRequest.AddFile(picture.GetString());
    m_uploadRequest.SetMyId(ReadSettingValue(kSettingMyId));
    m_calls.Submit(m_uploadRequest, kUploadAnswers, &CDiaryWriteScreen::OnUploaded);
}

void CDiaryWriteScreen::OnUploaded()
{
    // Names and sizes are filled in step: the same index in both lists stands for the same stored
    // file.
    const CSimpleArray<CUploadAttachItem>& stored = m_uploadRequest.GetUpload().attachments;
    for (int i = 0; i < stored.GetSize(); ++i) {
        m_attachNames.Add(stored[i].attachnm);
        m_attachSizes.Add(stored[i].attachsize);
    }
    Post();
}

void CDiaryWriteScreen::Post()
{
    // The entry is written under the member's own id from the settings, while the folders were
    // asked for with m_ownerId.
    m_writeRequest.SetOwnerId(ReadSettingValue(kSettingMyId));
    m_writeRequest.SetFolderNo(m_folderNo);
    m_writeRequest.SetText(m_mode == EDiaryWriteMode::Typed ? m_content : CString());
    m_writeRequest.SetAttachNames(m_attachNames);
    m_writeRequest.SetAttachSizes(m_attachSizes);
    // Positions 0, 5 and 8 need a four-digit year and two-digit month and day with one separator
    // between: "2024-03-07" gives "2024", "03" and "07". The text after the day is ignored.
    // AddDateRow has filled the text by the time the form can be sent.
    const CString year = m_dateText.Mid(0, 4);
    const CString month = m_dateText.Mid(5, 2);
    const CString day = m_dateText.Mid(8, 2);
    m_writeRequest.SetDate(year.GetString(), month.GetString(), day.GetString());
    m_writeRequest.SetOpenScope(GetOpenScope());
    m_calls.Submit(m_writeRequest, kWriteAnswers, &CDiaryWriteScreen::OnWritten);
}

void CDiaryWriteScreen::OnWritten()
{
    // The way back waits for the box to be answered, so the member sees the confirmation first.
    m_box.Show({u"등록이 완료되었습니다.", kNoticeTitle}, EBoxButtons::Ok,
               [this](EBoxAnswer /*answer*/) { GoBackToList(); });
}

void CDiaryWriteScreen::GoBackToList()
{
    // The folder name goes out with its scope label, as LabelFolder made it.
    HandBack(0, SDiaryWritten{.ownerId = m_ownerId, .folderNo = m_folderNo, .folderName = m_folderName});
}

// Commands.

void CDiaryWriteScreen::LeaveForm()
{
    // Leaves without a result, unlike GoBackToList, so the opener is not told of a written entry.
    GetScreenManager()->GoBack(0, nullptr);
}

void CDiaryWriteScreen::OnPhotoRemoved(int index, int photoRowBottom)
{
    if (index < 0 || index >= m_attached.GetSize()) {
        return;
    }
    // The photo row laid itself out again without the photo; the rows under it move up to its new
    // foot, the form ends with them and shows from its top.
    m_attached.RemoveAt(index);
    // The photo is already out of the list here, so even without controls to move, the next build
    // and the next upload go without it.
    if (m_privateRow == nullptr || m_spacer == nullptr || m_panel == nullptr || m_scrollView == nullptr) {
        return;
    }
    // Order matters, as each step uses the foot set by the one before. With the photo row ending
    // at 500, a private row 80 high takes 500 to 580, a spacer 73 high ends at 653, and so does
    // the panel.
    MoveControlTo(*m_privateRow, photoRowBottom);
    MoveControlTo(*m_spacer, m_privateRow->m_rect.bottom);
    m_panel->m_rect.bottom = m_spacer->m_rect.bottom;
    m_scrollView->ScrollTo(0);
    Invalidate();
}

void CDiaryWriteScreen::OpenDate()
{
    SDatePickOpening start{.lunarSwitch = ELunarSwitch::Hidden};
    if (!m_dateText.IsEmpty()) {
        SYSTEMTIME time{};
        time.wYear = static_cast<WORD>(ReadNumber(m_dateText.Mid(0, 4)));
        time.wMonth = static_cast<WORD>(ReadNumber(m_dateText.Mid(5, 2)));
        time.wDay = static_cast<WORD>(ReadNumber(m_dateText.Mid(8, 2)));
        // A day that does not convert leaves the date unset: the picker starts at today.
        start.date.SetSystemTime(time);
    }
    m_results.OpenForResult(start, [this](const SDatePicked& date) {
        SYSTEMTIME time{};
        // A date that does not convert keeps the former text.
        if (date.date.GetSystemTime(&time)) {
            FormatDateTime(&time, m_dateText, kDateTimeWithWeekday);
        }
        Rebuild();
    });
}

void CDiaryWriteScreen::OpenContent()
{
    // Handwriting mode comes here while there is no page yet; once there is one, the row's picture
    // opens OpenHandwriting instead.
    if (m_mode != EDiaryWriteMode::Typed) {
        m_results.OpenForResult(SComposeViewOpening{},
                                [this](const SComposedPicture& page) { TakeHandwriting(page); });
        return;
    }
    m_results.OpenForResult(
        STextInputOpening{.handBack = EHandBack::ToOpener, .title = u"내용입력", .initialText = m_content},
        [this](const CInputResult& input) {
            // Any other code, such as a cancelled input, keeps the text as it was.
            if (input.m_code == INPUT_RESULT_CONFIRMED) {
                m_content = input.m_text;
            }
            Rebuild();
        });
}

void CDiaryWriteScreen::OpenHandwriting()
{
    // Hands over the current page so that it can be continued. The answer may name the same file,
    // which KeepMadePicture allows for.
    m_results.OpenForResult(STouchContentOpening{m_handwritingPath},
                            [this](const SComposedPicture& page) { TakeHandwriting(page); });
}

void CDiaryWriteScreen::OpenFolders()
{
    m_results.OpenForResult(SDiaryFolderOpening{.ownerId = m_ownerId},
                            [this](const SDiaryFolderChosen& folder) {
                                // An answer without a folder number keeps the folder chosen
                                // before. Number, scope and label change together, since
                                // GetOpenScope and the row must speak of the same folder.
                                if (!folder.folderNo.IsEmpty()) {
                                    m_folderNo = folder.folderNo;
                                    m_folderScope = folder.openScope;
                                    m_folderName = LabelFolder(folder.folderName, m_folderScope);
                                }
                                Rebuild();
                            });
}

void CDiaryWriteScreen::OpenPicker()
{
    OpenPhotoPicker(EPhotoPickerKind::ForDiary, m_ownerId, 0, [this](const SPhotoPicked& picked) {
        AttachChosenPhoto(picked.photoPath);
        Rebuild();
    });
}

void CDiaryWriteScreen::TakeCameraPicture()
{
    CString path;
    if (!TakeCameraPhoto(path, kNoticeTitle)) {
        return;
    }
    // The shot is not attached yet: the path taken is the one the confirmation hands back, and an
    // empty one leaves the photo as it was.
    m_results.OpenForResult(SCameraConfirmOpening{.picturePath = path},
                            [this](const SCameraPictureChosen& picture) {
                                if (!picture.picturePath.IsEmpty()) {
                                    AttachChosenPhoto(picture.picturePath);
                                }
                                Rebuild();
                            });
}

// The form.

void CDiaryWriteScreen::BuildForm()
{
    AddTitleBar(ID_TITLE_BAR, u"다이어리쓰기");
    CVerticalPanel* panel = AddPanel(ID_SCROLL_VIEW, ID_PANEL);
    panel->m_rect.bottom -= kPanelShorter;
    AddDateRow(*panel);
    AddContentRow(*panel);
    AddFolderRow(*panel);
    // Handwriting mode has no photo row, because its one picture is the page itself.
    if (m_mode == EDiaryWriteMode::Typed) {
        CPhotoAttachRow* photos = AddPhotoRow(*panel, ID_PHOTO_ROW, u"사진", 1);
        // The empty area or the photo: another photo takes the place of the one there.
        photos->m_photoTapped.Set([this](int /*index*/) { ShowPhotoPopup(); });
        photos->m_photoRemoved.Bind(*this, &CDiaryWriteScreen::OnPhotoRemoved);
        photos->m_actionTapped.Set([this](int /*index*/) { OpenDecorate(); });
    }
    AddPrivateRow(*panel, ID_PRIVATE_ROW);
    CLabel* spacer = AddTextLabel(m_controls, nullptr, 0, RECT{0, 0, kSpacerWidth, kSpacerHeight}, u"",
                                  nullptr, kDarkText, kLeftLine);
    // Made opaque so that the grey shows below the last row.
    spacer->m_transparent = 0;
    spacer->m_backgroundColor = kScreenGrey;
    panel->AppendChildWithGap(spacer, -1);
    // Kept so that OnPhotoRemoved can move it without rebuilding the form.
    m_spacer = spacer;
}

void CDiaryWriteScreen::AddDateRow(CVerticalPanel& panel)
{
    // Filled on the first build only; later builds keep the date the member picked.
    if (m_dateText.IsEmpty()) {
        m_dateText = TodayText();
    }
    AddFieldRow(panel, ID_DATE_ROW, u"날짜", m_dateText, false)
        ->m_tapped.Bind(*this, &CDiaryWriteScreen::OpenDate);
}

// Builds one of three rows: the text in typed mode, a hint while no page is drawn, or a preview of
// the page.
void CDiaryWriteScreen::AddContentRow(CVerticalPanel& panel)
{
    if (m_mode == EDiaryWriteMode::Typed) {
        AddHintedFieldRow(panel, ID_CONTENT_ROW, u"내용", m_content, m_content.IsEmpty())
            ->m_tapped.Bind(*this, &CDiaryWriteScreen::OpenContent);
        return;
    }
    if (m_handwritingPath.IsEmpty()) {
        AddFieldRow(panel, ID_CONTENT_ROW, u"내용", kHandwritingHint, true)
            ->m_tapped.Bind(*this, &CDiaryWriteScreen::OpenContent);
        return;
    }
    auto* row = m_controls.Add(new CImagePreviewRow);
    SetRowCaption(*row, u"내용");
    // Loaded before the height is worked out, because the picture's rectangle gives the page
    // height used below.
    row->LoadImage(m_handwritingPath, kHandwritingWidth);
    row->GetPictureButton().m_clicked.Bind(*this, &CDiaryWriteScreen::OpenHandwriting);
    // The row holds the whole page under its caption.
    const RECT& page = row->GetPictureRect();
    const int pageHeight = page.bottom - page.top;
    // A page 600 high needs 35 + 600 = 635 plus kCaptionTop and kBandBelow. The row never gets
    // lower than an ordinary field row, even when the picture has no height.
    const int height = std::max(kFieldRowHeight, kCaptionTop + kPreviewBelowCaption + pageHeight +
                                                     CImagePreviewRow::kBandBelow);
    CreateFormRowControl(row, ID_CONTENT_ROW, 0, 0, GetWidth(), height);
    panel.AppendChildWithGap(row, -1);
}

void CDiaryWriteScreen::AddFolderRow(CVerticalPanel& panel)
{
    // The first tap opens the folders. The rule of a first report that only marks the row (the
    // next one opening the folders) answered a row that reported each tap twice; a row reports a
    // tap once (CEditFieldRow), so under that rule the member's first tap would do nothing at all.
    AddFieldRow(panel, ID_FOLDER_ROW, u"폴더", m_folderName, false, true)
        ->m_tapped.Bind(*this, &CDiaryWriteScreen::OpenFolders);
}

CPage* CreateDiaryWriteScreen(SDiaryWriteOpening opening)
{
    return new CDiaryWriteScreen(std::move(opening));
}
