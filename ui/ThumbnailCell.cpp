#include "ui/ThumbnailCell.h"

#include "ui/ControlDrawing.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/TextMeasure.h"
#include "ui/WebImageCell.h"

#include "platform/Handle.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

namespace {

constexpr int kImageFolderCell = 1010;
constexpr COLORREF kFolderCellColor = 0xA7A7A7;
constexpr int kImageFolderIcon = 1014;
constexpr int kFolderIconTop = 17;
constexpr int kFolderNameTop = 66;
constexpr COLORREF kFolderNameColor = 0xFFFFFF;
constexpr int kImageCheckMark = 1011;
constexpr int kImageCheckMarkChecked = 1012;
constexpr int kImageCheckMarkPressed = 1013;

} // namespace

CThumbnailCell::~CThumbnailCell()
{
    StopLoading();
}

bool CThumbnailCell::IsFolder(const CString& path)
{
    const int length = path.GetLength();
    return length > 0 && path[length - 1] == u'\\';
}

CString CThumbnailCell::GetFolderName(const CString& path)
{
    CString trimmed = path;
    if (IsFolder(trimmed)) {
        trimmed = trimmed.Left(trimmed.GetLength() - 1);
    }
    return trimmed.Mid(trimmed.ReverseFind(u'\\') + 1);
}

void CThumbnailCell::SetPath(const CString& path)
{
    StopLoading();
    m_picture.reset();
    m_path = path;
    if (!m_path.IsEmpty() && !IsFolder(m_path)) {
        StartLoading();
    } else {
        Invalidate();
    }
}

void CThumbnailCell::StartLoading()
{
    m_loaderPath = m_path;
    m_loader = CreateThread(nullptr, 0, LoaderThread, this, 0, nullptr);
}

DWORD CThumbnailCell::LoaderThread(LPVOID cell)
{
    static_cast<CThumbnailCell*>(cell)->LoadThumbnail();
    return 0;
}

void CThumbnailCell::LoadThumbnail()
{
    auto picture = std::make_unique<CImage>(CImageFileName(m_loaderPath));
    SIZE size{};
    picture->GetSize(&size);
    const SIZE shown = CWebImageCell::FitThumbnail(size);
    // Resizing reads every pixel, so the picture is decoded here and never on the UI thread; a
    // file that holds no picture leaves none.
    if (size.cx < 1 || size.cy < 1 || shown.cx < 1 || shown.cy < 1 ||
        picture->ResizeByThumbnail(shown.cx, shown.cy) == 0) {
        picture.reset();
    }
    std::lock_guard<std::mutex> guard(m_pendingLock);
    m_pending = std::move(picture);
    if (m_handOverTimer == 0) {
        m_handOverTimer = SetTimer(kHandOverTimerBase, kHandOverMilliseconds);
    }
}

void CThumbnailCell::OnTimer(UINT id)
{
    std::unique_ptr<CImage> picture;
    {
        std::lock_guard<std::mutex> guard(m_pendingLock);
        if (id != m_handOverTimer || id == 0) {
            return;
        }
        KillTimer(id);
        m_handOverTimer = 0;
        picture = std::move(m_pending);
    }
    JoinLoader();
    m_picture = std::move(picture);
    Invalidate();
}

void CThumbnailCell::JoinLoader()
{
    if (m_loader == nullptr) {
        return;
    }
    WaitForSingleObject(m_loader, INFINITE);
    CloseHandle(m_loader);
    m_loader = nullptr;
}

void CThumbnailCell::StopLoading()
{
    JoinLoader();
    std::lock_guard<std::mutex> guard(m_pendingLock);
    if (m_handOverTimer != 0) {
        KillTimer(m_handOverTimer);
        m_handOverTimer = 0;
    }
    m_pending.reset();
}

void CThumbnailCell::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const RECT area{x, y, x + GetWidth(), y + GetHeight()};
    const bool folder = IsFolder(m_path);
    if (!folder) {
        FillSolidRect(dc, &area, kPictureBackground);
        FrameRectSolid(dc, &area, kPictureOutline);
    }
    if (m_loader == nullptr && m_picture) {
        SIZE size{};
        m_picture->GetSize(&size);
        m_picture->Draw(dc, x + (GetWidth() - size.cx) / 2, y + (GetHeight() - size.cy) / 2, 0);
    } else if (folder) {
        PaintFolder(dc, area);
    }
    if (m_state == WIDGET_PRESSED) {
        DrawHollowFrame(dc, area, kPressedFrameWidth, m_frameColor);
    }
    if (m_checkMark != 0 && !folder) {
        PaintCheckMark(dc, area);
    }
}

void CThumbnailCell::PaintFolder(CDC* dc, const RECT& area) const
{
    if (CImage* cell = GetSourceImage(kImageFolderCell, kFolderCellColor)) {
        cell->Draw(dc, area.left, area.top, 0);
    }
    if (CImage* icon = GetSourceImage(kImageFolderIcon, kUndecodedColor)) {
        SIZE size{};
        icon->GetSize(&size);
        icon->Draw(dc, area.left + (area.right - area.left - size.cx) / 2, area.top + kFolderIconTop, 0);
    }
    const HFONT previousFont = dc->SelectFont(CFontTable::GetInstance()->GetFont24());
    CString name = GetFolderName(m_path);
    CString fitted;
    if (FitTextToWidth(*dc, name, &fitted, kFolderNameWidth)) {
        name = fitted;
    }
    RECT nameArea{area.left, area.top + kFolderNameTop, area.right, area.bottom + kFolderNameTop};
    const COLORREF previousColor = dc->SetTextColor(kFolderNameColor);
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(name.GetString(), name.GetLength(), &nameArea, DT_CENTER | DT_SINGLELINE);
    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousColor);
    dc->SelectFont(previousFont);
}

void CThumbnailCell::PaintCheckMark(CDC* dc, const RECT& area)
{
    const int id = m_state == WIDGET_PRESSED ? kImageCheckMarkPressed
                   : m_checked != 0          ? kImageCheckMarkChecked
                                             : kImageCheckMark;
    if (CImage* mark = GetSourceImage(id, kUndecodedColor)) {
        mark->Draw(dc, area.left + kCheckMarkOffset.x, area.top + kCheckMarkOffset.y, 0);
    }
}
