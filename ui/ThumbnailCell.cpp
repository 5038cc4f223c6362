/*
 * Shows a picture decoded in the background, or a folder drawn straight from its path. SetPath
 * chooses between the two and, for a picture, keeps the decoding in m_job; OnTimer later trades
 * that job for the thumbnail in m_picture. Paint reads both and draws the thumbnail only when no
 * job is held. A change of path withdraws the old job first, so a late thumbnail cannot land under
 * the new path.
 */
#include "ui/ThumbnailCell.h"

#include "ui/ControlDrawing.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/TextMeasure.h"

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
    // The length is tested first because an empty path has no last character; it counts as no
    // folder.
    const int length = path.GetLength();
    return length > 0 && path[length - 1] == u'\\';
}

CString CThumbnailCell::GetFolderName(const CString& path)
{
    CString trimmed = path;
    if (IsFolder(trimmed)) {
        trimmed = trimmed.Left(trimmed.GetLength() - 1);
    }
    // For "C:\Photos\Trip\" the trimmed text has its last backslash at 9, so Mid(10) gives "Trip".
    // With no backslash ReverseFind gives -1 and the whole text is returned.
    return trimmed.Mid(trimmed.ReverseFind(u'\\') + 1);
}

void CThumbnailCell::SetPath(const CString& path)
{
    StopLoading();
    m_picture.reset();
    m_path = path;
    if (!m_path.IsEmpty() && !IsFolder(m_path)) {
        // No redraw is asked for here; OnTimer does that when the thumbnail arrives.
        StartLoading();
    } else {
        Invalidate();
    }
}

void CThumbnailCell::StartLoading()
{
    m_job = CThumbnailDecoder::GetInstance()->Enqueue(m_path, this, kHandOverTimerBase);
}

void CThumbnailCell::StopLoading()
{
    CThumbnailDecoder::Withdraw(m_job);
    m_job.reset();
}

void CThumbnailCell::OnTimer(UINT id)
{
    std::unique_ptr<CImage> picture;
    if (!m_job || !CThumbnailDecoder::TakeResult(*m_job, id, picture)) {
        return;
    }
    // The job ends even when the picture is null (a file that holds none); Paint then leaves the
    // background and outline.
    m_job.reset();
    m_picture = std::move(picture);
    Invalidate();
}

void CThumbnailCell::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const RECT area{x, y, x + GetWidth(), y + GetHeight()};
    const bool folder = IsFolder(m_path);
    if (!folder) {
        FillSolidRect(dc, &area, kPictureBackground);
        FrameRectSolid(dc, &area, kPictureOutline);
    }
    if (m_job == nullptr && m_picture) {
        SIZE size{};
        m_picture->GetSize(&size);
        // Centred: a picture 78 wide in a cell 138 wide starts (138 - 78) / 2 = 30 pixels in.
        m_picture->Draw(dc, x + (GetWidth() - size.cx) / 2, y + (GetHeight() - size.cy) / 2, 0);
    } else if (folder) {
        PaintFolder(dc, area);
    }
    if (m_state == WIDGET_PRESSED) {
        DrawHollowFrame(dc, area, kPressedFrameWidth, m_frameColor);
    }
    // Comes last, so the mark lies over the picture and the pressed frame.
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
    // DT_SINGLELINE without a vertical flag keeps the text at the rectangle's top, so the name
    // starts 66 pixels below the cell's top whatever the bottom is.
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
    // Pressed wins over checked.
    const int id = m_state == WIDGET_PRESSED ? kImageCheckMarkPressed
                   : m_checked != 0          ? kImageCheckMarkChecked
                                             : kImageCheckMark;
    if (CImage* mark = GetSourceImage(id, kUndecodedColor)) {
        mark->Draw(dc, area.left + kCheckMarkOffset.x, area.top + kCheckMarkOffset.y, 0);
    }
}
