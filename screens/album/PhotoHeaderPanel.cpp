/*
 * Builds the header from a title, a text and the bytes of a picture. OnCreate decodes the picture,
 * adds the frame, thumbnail and text as children and then stretches the panel to the frame's
 * bottom. It can run again, since it first deletes the earlier controls.
 */
#include "screens/album/PhotoHeaderPanel.h"

#include "screens/common/CommentHeaderFrame.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextBox.h"
#include "ui/TextFormats.h"

namespace {

constexpr int kFrameExtra = 23; // the frame is at least this much higher than the thumbnail
constexpr int kThumbnailX = 10;
constexpr int kThumbnailTop = 28; // below the title
constexpr int kTextX = 156;
constexpr int kTextTop = 44; // below the title
constexpr int kTextWidth = 280;
constexpr int kTextHeight = 63;
constexpr int kTextLineSpacing = 15;

} // namespace

CPhotoHeaderPanel::CPhotoHeaderPanel(const CString& title, const CString& text, const BYTE* picture, int size)
    : m_title(title), m_text(text)
{
    // Null or a size of 0 or less leaves m_picture empty, which DecodeThumbnail takes as no
    // picture.
    if (picture != nullptr && size > 0) {
        m_picture.assign(picture, picture + size);
    }
}

CPhotoHeaderPanel::~CPhotoHeaderPanel()
{
    m_controls.DeleteAll();
}

void CPhotoHeaderPanel::Release()
{
    CContainer::Release();
    m_controls.DeleteAll();
}

// Integer division drops fractions: 400 x 300 becomes 138 x 103 (from 103.5) and 300 x 400 becomes
// 77 x 103. A small picture is enlarged, 60 x 40 to 138 x 92.
SIZE CPhotoHeaderPanel::FitThumbnail(SIZE picture)
{
    if (picture.cx <= 0 || picture.cy <= 0) {
        return picture;
    }
    if (picture.cx > picture.cy) {
        return SIZE{kThumbnailWidth, picture.cy * kThumbnailWidth / picture.cx};
    }
    return SIZE{picture.cx * kThumbnailHeight / picture.cy, kThumbnailHeight};
}

void CPhotoHeaderPanel::DecodeThumbnail()
{
    m_thumbnail.reset();
    if (m_picture.empty()) {
        return;
    }
    auto picture = std::make_unique<CImage>(m_picture.data(), static_cast<int>(m_picture.size()));
    SIZE size{};
    picture->GetSize(&size);
    if (size.cx < 1 || size.cy < 1) {
        return;
    }
    // A very flat picture can shrink to nothing: 1000 x 5 gives 138 x 0, which the next test
    // refuses.
    const SIZE shown = FitThumbnail(size);
    // A picture damaged past its header is found by the resize and not shown.
    if (shown.cx < 1 || shown.cy < 1 || picture->Resize(shown.cx, shown.cy) == 0) {
        return;
    }
    m_thumbnail = std::move(picture);
}

bool CPhotoHeaderPanel::OnCreate()
{
    // An earlier thumbnail label was given a bare pointer to m_thumbnail, so it goes before
    // DecodeThumbnail replaces that image.
    m_controls.DeleteAll();
    DecodeThumbnail();

    CTextBox* frame = AddCommentHeaderFrame(m_controls, *this, m_titleStyle, m_title, kTitleId, kFrameId);
    frame->FitHeight(kThumbnailHeight + kFrameExtra, 0);

    auto* thumbnail = m_controls.Add(new CLabel);
    thumbnail->SetImage(m_thumbnail.get());
    thumbnail->m_transparent = 1;
    thumbnail->m_imageAlign = LABEL_ALIGN_HCENTER | LABEL_ALIGN_VCENTER;
    thumbnail->Create(kThumbnailId, kThumbnailX, kCommentHeaderTitleHeight + kThumbnailTop, kThumbnailWidth,
                      kThumbnailHeight);
    AddChild(thumbnail);

    auto* text = m_controls.Add(new CLabel);
    text->SetStyle(GetTableFont(&CFontTable::GetFont24), kDarkText, kMiddle, 1, 0, kTextLineSpacing, 0);
    text->m_transparent = 1;
    text->m_text = m_text;
    text->Create(kTextId, kTextX, kCommentHeaderTitleHeight + kTextTop, kTextWidth, kTextHeight);
    AddChild(text);

    // The panel grows to its frame.
    const RECT frameRect = frame->m_rect;
    // The frame's rectangle is relative to the panel: with the panel's top at 50 and a frame
    // bottom of 200, the panel ends at 250.
    m_rect.bottom = m_rect.top + frameRect.bottom;
    return true;
}
