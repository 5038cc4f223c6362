#include "shell/DiaryPhotoRow.h"

#include "service/api/RequestManager.h"
#include "shell/PictureMarkup.h"
#include "shell/SettingsStore.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageDecoding.h"
#include "ui/ImageSource.h"
#include "ui/ImagingFactoryHolder.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/PictureFit.h"
#include "ui/RowParts.h"
#include "ui/RowText.h"

#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"

namespace {

constexpr int kImageNoPicture = 15;
constexpr int kRowWidth = 450;

// The picture's area filled with the device context's brush before the picture is drawn.
void FillPictureArea(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const HGDIOBJ previous = ::SelectObject(dc->m_hDC, ::GetStockObject(NULL_PEN));
    ::Rectangle(dc->m_hDC, x, y, x + control->GetWidth() + 1, y + control->GetHeight() + 1);
    ::SelectObject(dc->m_hDC, previous);
}

} // namespace

CDiaryPhotoRow::~CDiaryPhotoRow()
{
    // Only the row's own download: the manager may be running another screen's call by now.
    CRequestManager::GetInstance()->CancelRequest(&m_download);
    m_children.RemoveAll();
    m_created.DeleteAll();
    DeletePictures();
}

void CDiaryPhotoRow::SplitContent()
{
    m_partKinds.RemoveAll();
    m_texts.RemoveAll();
    m_urls.RemoveAll();
    // A diary shows a "{{{" that nothing closes as it was written.
    for (const SMarkupPiece& piece : SplitPictureMarkup(m_content, EUnclosedMarker::KeepAsText)) {
        if (piece.picture) {
            m_urls.Add(piece.text);
            m_partKinds.Add(PART_PICTURE);
        } else if (!piece.text.IsEmpty()) {
            m_texts.Add(piece.text);
            m_partKinds.Add(PART_TEXT);
        }
    }
    m_urlCount = m_urls.GetSize();
    m_partCount = m_partKinds.GetSize();
}

void CDiaryPhotoRow::LoadImages(LoadedCallback callback, void* user)
{
    m_callback = callback;
    m_callbackUser = user;
    if (!m_content.IsEmpty()) {
        SplitContent();
    }
    if (m_urlCount > 0) {
        m_currentDownload = 0;
        DownloadUrl(m_urls[0]);
        return;
    }
    m_done = 1;
    if (m_callback != nullptr) {
        m_callback(m_callbackUser);
    }
}

void CDiaryPhotoRow::StopLoading()
{
    m_done = 1;
    CRequestManager::GetInstance()->CancelRequest(&m_download);
}

void CDiaryPhotoRow::DownloadUrl(const CString& url)
{
    m_download.SetStatus(-1000);
    m_download.SetAuthToken(CSettingsStore::GetInstance()->GetValue(kSettingAuthorityKey));
    m_download.SetUrl(url);
    CRequestManager* manager = CRequestManager::GetInstance();
    // A picture is decoration: its download never shows the busy indicator, which holds the pen.
    if (!manager->SetCallback(this, &CDiaryPhotoRow::OnDiaryPhotoResponse) ||
        !manager->Submit(&m_download, 0)) {
        // The manager stayed busy: this picture is missing, the next ones are still asked for.
        KeepPicture(nullptr);
    }
}

int CDiaryPhotoRow::OnDiaryPhotoResponse(void* user, CApiRequest* request)
{
    static_cast<CDiaryPhotoRow*>(user)->OnResponse(request);
    return 0;
}

void CDiaryPhotoRow::OnResponse(CApiRequest* request)
{
    CImage* picture = nullptr;
    const CDownloadResult& bytes = m_download.GetDownload();
    if (request->GetStatus() == 200 && bytes.GetLength() > 0) {
        // Decoded straight to the row's width: a large photo is never decoded whole. Bytes that
        // are no picture leave none, and the row shows the "no picture" image in its place.
        CImagingFactoryHolder holder;
        HBITMAP shown = DecodeImageOntoColor(
            holder.GetFactory(), bytes.GetData(), bytes.GetLength(), kScreenGrey, EPictureOrigin::Outside,
            [](SIZE size) { return FitSizeToWidth(size, kMaxPictureWidth); });
        if (shown != nullptr) {
            picture = new CImage(shown);
        }
    }
    KeepPicture(picture);
}

void CDiaryPhotoRow::KeepPicture(CImage* picture)
{
    {
        const std::lock_guard<std::mutex> hold(m_pictureLock);
        m_pictures.Add(picture);
        m_arrived = 1;
    }
    SetTimer(kHandOverTimer, kHandOverMilliseconds);
}

void CDiaryPhotoRow::OnTimer(UINT id)
{
    KillTimer(id);
    {
        const std::lock_guard<std::mutex> hold(m_pictureLock);
        if (m_arrived == 0) {
            return;
        }
        m_arrived = 0;
    }
    if (m_done != 0) {
        // Stopped: the screen asks for no more pictures.
        return;
    }
    if (m_currentDownload < m_urlCount - 1) {
        ++m_currentDownload;
        DownloadUrl(m_urls[m_currentDownload]);
    } else {
        m_done = 1;
    }
    if (m_callback != nullptr) {
        m_callback(m_callbackUser);
    }
}

bool CDiaryPhotoRow::OnCreate()
{
    RemoveAllChildren();
    m_created.DeleteAll();
    Layout();
    return true;
}

void CDiaryPhotoRow::Layout()
{
    m_textStyle = MakeTransparentStyle(kDarkText, DT_VCENTER);
    m_textStyle.m_ellipsis = m_ellipsis;
    m_textStyle.m_lineSpacing = 40;
    int y = 23;
    int text = 0;
    int picture = 0;
    for (int part = 0; part < m_partCount; ++part) {
        if (m_partKinds[part] == PART_TEXT && text < m_texts.GetSize()) {
            y = AddTextPart(m_texts[text++], y);
        } else if (m_partKinds[part] == PART_PICTURE && picture < m_pictures.GetSize()) {
            y = AddPicturePart(picture++, y);
        }
    }
    m_rect.bottom = m_rect.top + y + 10;
}

// Returns the y below the part.
int CDiaryPhotoRow::AddTextPart(const CString& text, int y)
{
    auto* label = m_created.Add(new CLabel);
    label->SetTextStyle(&m_textStyle);
    label->m_font = GetTableFont(&CFontTable::GetFont24);
    label->m_transparent = 1;
    label->m_text = text;
    label->Create(TakeAutoId(), 20, y, 420, 40);
    label->FitHeight();
    AddChild(label);
    return y + label->GetHeight();
}

int CDiaryPhotoRow::AddPicturePart(int index, int y)
{
    CImage* picture = m_pictures[index];
    if (picture == nullptr) {
        picture = GetSourceImage(kImageNoPicture, kScreenGrey);
    }
    const int width = GetImageSize(picture).cx;
    const int height = GetImageSize(picture).cy;
    auto* button = m_created.Add(new CImageButton);
    button->SetImages(picture, nullptr, nullptr, nullptr);
    button->m_prePaint = &FillPictureArea;
    button->Create(kFirstPictureId + index, (kRowWidth - width) / 2, y, width, height);
    AddChild(button);
    return y + height + 10;
}

void CDiaryPhotoRow::Release()
{
    // The content and the pictures stay for the row's next creation; the destructor frees them.
    CContainer::Release();
    m_created.DeleteAll();
}

void CDiaryPhotoRow::DeletePictures()
{
    const std::lock_guard<std::mutex> hold(m_pictureLock);
    for (int i = 0; i < m_pictures.GetSize(); ++i) {
        delete m_pictures[i];
    }
    m_pictures.RemoveAll();
}

void CDiaryPhotoRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    const int index = sender->m_id - kFirstPictureId;
    if (index >= 0 && index < m_pictures.GetSize() && m_pictures[index] != nullptr) {
        m_pictureTapped.Call(*m_pictures[index]);
    }
}
