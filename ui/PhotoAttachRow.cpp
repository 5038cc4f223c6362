/*
 * Stacks the photos' thumbnails from top to bottom, each with a remove mark and an action button,
 * and ends with an add button while there is room. The button ids carry the photo's index, which
 * OnCommand reads back to choose the callback. Removing a photo lays out the whole row again and
 * changes its height. The replaced controls are kept in m_retired meanwhile, because the button
 * that sent the command is one of them.
 */
#include "ui/PhotoAttachRow.h"

#include "ui/ImageDecoding.h"
#include "ui/ImageSource.h"
#include "ui/PictureFit.h"
#include "ui/ScreenDrawing.h"

namespace {

constexpr int kThumbnailWidth = 260;
constexpr int kThumbnailX = 110;
constexpr int kRowWidth = 480;
constexpr int kThumbnailGap = 12;
constexpr int kAddButtonExtra = 202;
constexpr int kFullRowExtra = 7;
constexpr int kMarkSize = 45;
constexpr int kMarkInset = 48;
constexpr int kActionX = 386;
constexpr int kActionWidth = 79;
constexpr int kActionHeight = 50;
constexpr int kImageAddPhoto = 1005;
constexpr int kImageActionNormal = 1006;
constexpr int kImageActionPressed = 1007;
constexpr int kImageRemoveMark = 1008;

} // namespace

CPhotoAttachRow::~CPhotoAttachRow()
{
    m_children.RemoveAll();
}

void CPhotoAttachRow::SetArea(int x, int y, int width, int height)
{
    m_area = SArea{x, y, width, height};
}

void CPhotoAttachRow::SetPhotos(const CSimpleArray<CString>& paths)
{
    for (int i = 0; i < paths.GetSize(); ++i) {
        // Adds to the paths already held and does not replace them; Release empties the list.
        m_paths.Add(paths[i]);
    }
    m_hasPhotos = 1;
}

bool CPhotoAttachRow::OnCreate()
{
    RemoveAllChildren();
    RetireControls();
    m_retired.clear();
    // Kept as the base height from which each later layout starts.
    m_createdHeight = GetHeight();
    LayOut();
    return true;
}

void CPhotoAttachRow::Release()
{
    CContainer::Release();
    m_buttons.clear();
    m_thumbnails.clear();
    m_retired.clear();
    m_paths.RemoveAll();
}

void CPhotoAttachRow::RetireControls()
{
    // Frees the controls of the rebuild before, then takes over the present ones. They live until
    // the next rebuild, OnCreate or Release, so a button can still return from its own command.
    m_retired.clear();
    for (auto& button : m_buttons) {
        m_retired.push_back(std::move(button));
    }
    for (auto& thumbnail : m_thumbnails) {
        m_retired.push_back(std::move(thumbnail));
    }
    m_buttons.clear();
    m_thumbnails.clear();
}

CImageButton* CPhotoAttachRow::AddButton(int id, const RECT& rect, CImage* normal, CImage* pressed)
{
    auto button = std::make_unique<CImageButton>();
    button->SetImages(normal, pressed, nullptr, nullptr);
    button->CreateFromRect(id, &rect);
    AddChild(button.get());
    m_buttons.push_back(std::move(button));
    return m_buttons.back().get();
}

void CPhotoAttachRow::LayOutPhoto(int index, SArea& at)
{
    // Decoded at the thumbnail's size: a photo of many megabytes costs the row its thumbnail only.
    std::unique_ptr<CImage> thumbnail = DecodeImageFileToSize(
        m_paths[index], [](SIZE picture) { return FitSizeToWidth(picture, kThumbnailWidth); });
    if (thumbnail == nullptr) {
        // A photo that cannot be decoded gets an empty image, so its buttons are still made and
        // the ids stay in step with m_paths.
        thumbnail = std::make_unique<CImage>();
    }
    SIZE size{};
    thumbnail->GetSize(&size);
    // A full-width thumbnail stands at 110, and a narrower one is centred: a width of 200 gives
    // (480 - 200) / 2 = 140.
    at.x = size.cx == kThumbnailWidth ? kThumbnailX : (kRowWidth - size.cx) / 2;
    at.width = size.cx;
    at.height = size.cy;
    const RECT area{at.x, at.y, at.x + at.width, at.y + at.height};
    AddButton(index + 1, area, thumbnail.get(), nullptr);
    // The button was given a plain pointer to the image, so the row keeps the image alive
    // alongside it.
    m_thumbnails.push_back(std::move(thumbnail));
    // An inset of 48 and a size of 45 leave 3 pixels between the mark and the photo's right and
    // bottom edges.
    const RECT mark{area.right - kMarkInset, area.bottom - kMarkInset, area.right - kMarkInset + kMarkSize,
                    area.bottom - kMarkInset + kMarkSize};
    AddButton(kRemoveMarkBase + index, mark, GetSourceImage(kImageRemoveMark, kUndecodedColor), nullptr);
    const RECT action{kActionX, area.bottom - kActionHeight, kActionX + kActionWidth, area.bottom};
    AddButton(kActionBase + index, action, GetSourceImage(kImageActionNormal, kRowGrey),
              GetSourceImage(kImageActionPressed, kRowGrey));
    // at is the caller's, so the next photo or the add button starts below this one.
    at.y += at.height + kThumbnailGap;
}

void CPhotoAttachRow::LayOutAddButton(int id, const RECT& rect)
{
    AddButton(id, rect, GetSourceImage(kImageAddPhoto, kRowGrey), nullptr);
}

void CPhotoAttachRow::LayOut()
{
    // Undoes the height of an earlier layout; otherwise kFullRowExtra would add up over rebuilds.
    SetHeightFromTop(m_createdHeight);
    AddCaption();
    const int count = m_paths.GetSize();
    if (m_hasPhotos == 0 || count == 0) {
        LayOutAddButton(1, RECT{m_area.x, m_area.y, m_area.x + m_area.width, m_area.y + m_area.height});
        SetHeightFromTop(m_area.y + kAddButtonExtra);
        return;
    }
    SArea at = m_area;
    for (int i = 0; i < count; ++i) {
        LayOutPhoto(i, at);
    }
    if (count < kMaxPhotos && m_mode != kModeNoAdd) {
        // Takes the height of the last photo, still held in at.
        LayOutAddButton(count + 1, RECT{kThumbnailX, at.y, kThumbnailX + kThumbnailWidth, at.y + at.height});
        SetHeightFromTop(at.y + kAddButtonExtra);
    } else if (count == kMaxPhotos) {
        m_rect.bottom += kFullRowExtra;
    }
}

void CPhotoAttachRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CContainer::Paint(dc, clip, x, y);
    DrawSeparatorLine(dc, x, y + GetHeight() - 1, GetWidth());
}

void CPhotoAttachRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    const int id = sender->m_id;
    const int count = m_paths.GetSize();
    if (id >= 1 && id <= count + 1) {
        // The add button's id is count + 1, so it reports count, one past the last photo's index;
        // in an empty row that is 0.
        m_photoTapped.Call(id - 1);
    } else if (id >= kActionBase && id <= kActionBase + count) {
        m_actionTapped.Call(id - kActionBase);
    } else if (id >= kRemoveMarkBase && id <= kRemoveMarkBase + count) {
        const int index = id - kRemoveMarkBase;
        m_removed = 1;
        // Without a rebuild the paths and buttons stay as they are, and the owner is only told of
        // the tap.
        if ((m_mode != kModeNoAdd || m_rebuildOnRemove == 1) && index < count) {
            m_paths.RemoveAt(index);
            RemoveAllChildren();
            RetireControls();
            LayOut();
            Invalidate();
        }
        // Comes after the new layout, so the bottom passed on is the row's present one.
        m_photoRemoved.Call(index, m_rect.bottom);
    }
}
