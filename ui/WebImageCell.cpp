/*
 * Fetches, decodes and paints one picture, passing it between two threads. OnResponse leaves its
 * result in m_pending and starts a timer; OnTimer moves that result into m_image, which Paint
 * reads without a lock because it stays on the UI thread. m_pendingLock covers the pending
 * picture, the answered flag and the timer id. Wherever a load is abandoned, the download is
 * cancelled first and the hand-over stopped second.
 */
#include "ui/WebImageCell.h"

#include "ui/ControlDrawing.h"
#include "ui/Image.h"
#include "ui/ImageDecoding.h"
#include "ui/ImageSource.h"

#include "platform/Pen.h"

CWebImageCell::CWebImageCell() = default;

CWebImageCell::~CWebImageCell()
{
    // The download goes first, so that no answer reaches a cell being taken apart.
    m_download.reset();
}

void CWebImageCell::Release()
{
    if (m_download) {
        m_download->Cancel();
    }
    // Comes after Cancel: in the other order an answer arriving between the two calls could store
    // a picture and start the timer again.
    StopHandOver();
    CButton::Release();
}

// The result tells whether a placeholder id was given, not whether an image was obtained: when the
// source has none or scaling fails, it is still true and m_placeholder stays null.
bool CWebImageCell::Setup(int width, int height, int placeholderId, COLORREF frameColor)
{
    m_cellWidth = width;
    m_cellHeight = height;
    m_frameColor = frameColor;
    m_ownPlaceholder.reset();
    m_placeholder = nullptr;
    if (placeholderId == 0) {
        return false;
    }
    // The source's image is shared by every user of the id: a cell of another size keeps a
    // scaled copy of its own instead of resizing the shared one.
    CImage* shared = GetSourceImage(placeholderId, 0);
    if (shared == nullptr) {
        return true;
    }
    SIZE size{};
    shared->GetSize(&size);
    if (size.cx == width && size.cy == height) {
        m_placeholder = shared;
        return true;
    }
    m_ownPlaceholder = std::make_unique<CImage>();
    // A result of 0 from ScaleTo is taken as failure, and the cell then paints no placeholder.
    if (shared->ScaleTo(m_ownPlaceholder.get(), width, height) != 0) {
        m_placeholder = m_ownPlaceholder.get();
    }
    return true;
}

int CWebImageCell::SetUrl(const CString& url)
{
    if (!url.IsEmpty()) {
        m_url = url;
        m_hasContent = 1;
        StartDownload();
        return 1;
    }
    if (m_download) {
        m_download->Cancel();
    }
    StopHandOver();
    DropImage();
    m_hasContent = 1;
    // No download is started here, so the state is set to done by hand; Paint would hold back the
    // placeholder while it said loading.
    m_loadState = WEB_IMAGE_DONE;
    Invalidate();
    return 1;
}

void CWebImageCell::DropImage()
{
    m_image.reset();
}

// Leaves m_image alone, so a picture already shown stays on screen until OnTimer replaces it. A
// caller that wants it gone at once drops it first, as SetUrl does for an empty URL.
void CWebImageCell::StartDownload()
{
    m_loadState = WEB_IMAGE_LOADING;
    if (!m_download) {
        m_download = CreatePictureDownload();
    }
    if (m_download) {
        // An earlier picture still on its way would hold the download for seconds and then
        // refuse this one.
        m_download->Cancel();
    }
    // Discards an answer to the earlier URL that was decoded but not yet shown; otherwise the
    // timer would present it as the new picture.
    StopHandOver();
    // The steps run left to right and stop at the first failure, which ends the load so that the
    // placeholder can appear.
    if (!m_download || !m_download->SetCallback(this) || !m_download->SetRequestUrl(m_url) ||
        !m_download->Submit(1)) {
        m_loadState = WEB_IMAGE_DONE;
    }
}

void CWebImageCell::OnResponse(int status, const BYTE* bytes, int length)
{
    std::unique_ptr<CImage> picture;
    if (status != -1000) {
        picture = DecodeImage(bytes, length);
    }
    // Taken after decoding, so the UI thread never waits on this lock for a whole decode.
    std::lock_guard<std::mutex> guard(m_pendingLock);
    m_pending = std::move(picture);
    // Set even when the picture is null: a failed load also has to reach OnTimer, or the cell
    // would stay in the loading state.
    m_answered = 1;
    // A second answer before the timer fires replaces the pending picture and shares the running
    // timer.
    if (m_handOverTimer == 0) {
        m_handOverTimer = SetTimer(kHandOverTimerBase, kHandOverMilliseconds);
    }
}

std::unique_ptr<CImage> CWebImageCell::DecodeImage(const BYTE* bytes, int length) const
{
    // Decoded straight to the size shown, from the answer's bytes: a large photo is never held
    // whole, neither its pixels nor a copy of its bytes.
    return DecodeImageToSize(bytes, length, [this](SIZE size) {
        return m_thumbnailMode != 0 ? FitThumbnail(size) : SIZE{m_cellWidth, m_cellHeight};
    });
}

// The longer side sets the scale and the division rounds down: 800 x 600 becomes 138 x 103, and
// 600 x 800 becomes 77 x 103. A square picture counts as tall, so 200 x 200 becomes 103 x 103.
SIZE CWebImageCell::FitThumbnail(SIZE picture)
{
    const int w = picture.cx;
    const int h = picture.cy;
    if (w > h && w > kThumbnailMaxWidth) {
        return SIZE{kThumbnailMaxWidth, kThumbnailMaxWidth * h / w};
    }
    if (w <= h && h > kThumbnailMaxHeight) {
        return SIZE{kThumbnailMaxHeight * w / h, kThumbnailMaxHeight};
    }
    return picture;
}

void CWebImageCell::OnTimer(UINT id)
{
    std::unique_ptr<CImage> picture;
    {
        std::lock_guard<std::mutex> guard(m_pendingLock);
        // Ignores a timer message that was already on its way when StopHandOver cleared the id.
        // The comparison needs the lock because OnResponse writes the id from another thread.
        if (id != m_handOverTimer) {
            return;
        }
        KillTimer(id);
        m_handOverTimer = 0;
        if (m_answered == 0) {
            return;
        }
        m_answered = 0;
        picture = std::move(m_pending);
    }
    // A null picture clears the old one, which brings the placeholder back. The old image is
    // destroyed here, outside the lock.
    m_image = std::move(picture);
    m_loadState = WEB_IMAGE_DONE;
    Invalidate();
}

void CWebImageCell::StopHandOver()
{
    std::lock_guard<std::mutex> guard(m_pendingLock);
    if (m_handOverTimer != 0) {
        KillTimer(m_handOverTimer);
        m_handOverTimer = 0;
    }
    m_pending.reset();
    m_answered = 0;
}

void CWebImageCell::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    const RECT area{x, y, x + GetWidth(), y + GetHeight()};
    if (m_selected == 0 && m_hasContent != 0) {
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, kThinFrameColor);
        const HPEN previous = dc->SelectPen(pen);
        // Lies one pixel outside the cell on each side, so the picture drawn next does not cover
        // it.
        dc->Rectangle(area.left - 1, area.top - 1, area.right + 1, area.bottom + 1);
        // The old pen goes back before the local one is destroyed, since GDI must not lose a pen
        // that is still selected.
        dc->SelectPen(previous);
    }
    if (m_image) {
        DrawCentredOrAt(m_image.get(), dc, area);
    } else if (m_placeholder != nullptr && m_loadState != WEB_IMAGE_LOADING && m_hasContent != 0) {
        DrawCentredOrAt(m_placeholder, dc, area);
    }
    if ((m_hasContent != 0 && m_state == WIDGET_PRESSED) || m_selected != 0) {
        DrawFrame(dc, area);
    }
}

void CWebImageCell::DrawCentredOrAt(CImage* image, CDC* dc, const RECT& area) const
{
    // Outside thumbnail mode pictures are decoded at the cell's size, so the corner is the right
    // place. A thumbnail may be smaller: 138 x 77 in a 150 x 120 cell is drawn 6 pixels in and 21
    // down.
    if (m_thumbnailMode == 0) {
        image->Draw(dc, area.left, area.top, 0);
        return;
    }
    SIZE size{};
    image->GetSize(&size);
    image->Draw(dc, area.left + (area.right - area.left - size.cx) / 2,
                area.top + (area.bottom - area.top - size.cy) / 2, 0);
}

void CWebImageCell::DrawFrame(CDC* dc, const RECT& area) const
{
    DrawHollowFrame(dc, area, kFrameWidth, m_frameColor);
}
