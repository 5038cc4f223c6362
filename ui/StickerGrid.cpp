/*
 * OnCreate lays out the buttons for the current mode and gives them ids that carry both kind and
 * number; OnCommand turns an id back into that pair and reports it through m_chosen. The container
 * gets plain pointers to the children, while m_buttons and the two member controls own them.
 * Changing the mode later does not rebuild the grid.
 */
#include "ui/StickerGrid.h"

#include "ui/ComposerImages.h"
#include "ui/ControlDrawing.h"
#include "ui/ImageSource.h"

namespace {

// Columns are 112 pixels apart, which leaves 32 between the 80-pixel buttons.
constexpr int kColumnX[] = {32, 144, 256, 368};
constexpr int kColumns = 4;
constexpr int kImagePhotoButton = 1049;
constexpr int kImagePhotoButtonPressed = 1050;

} // namespace

CStickerGrid::~CStickerGrid()
{
    // The photo button and the spacer are members: the child list must not outlive them.
    Release();
}

POINT CStickerGrid::GetPlace(int place)
{
    // Places count from 0 along the rows: place 5 is column 1 of row 1, at (144, 120).
    return POINT{kColumnX[place % kColumns], kRowHeight * (place / kColumns)};
}

void CStickerGrid::AddImageButton(int id, int place, int imageId)
{
    auto button = std::make_unique<CImageButton>();
    // No pressed image is given; the frame drawn after painting shows the pressed state instead.
    button->SetImages(GetSourceImage(imageId, kButtonBackground), nullptr, nullptr, nullptr);
    button->m_postPaint = DrawPressedFrame;
    const POINT at = GetPlace(place);
    button->Create(id, at.x, at.y, kButtonSize, kButtonSize);
    // The pointer stays valid after the move below, since moving a unique_ptr does not move the
    // button itself.
    AddChild(button.get());
    m_buttons.push_back(std::move(button));
}

bool CStickerGrid::OnCreate()
{
    int bottom = 0;
    if (m_mode == STICKER_GRID_STICKERS) {
        for (int i = 0; i < kStickerCount; ++i) {
            // Ids count from i but thumbnails from 1, so id 500 shows sticker 1.
            AddImageButton(kFirstStickerId + i, i, GetStickerThumbnailId(i + 1));
        }
        // Places fill row by row, so the last button has the lowest bottom edge.
        bottom = m_buttons.back()->m_rect.bottom;
    } else {
        for (int i = 0; i < kBackgroundCount; ++i) {
            AddImageButton(kFirstBackgroundId + i, i, GetBackgroundThumbnailId(i + 1));
        }
        m_photoButton.SetImages(GetSourceImage(kImagePhotoButton, kButtonBackground),
                                GetSourceImage(kImagePhotoButtonPressed, kButtonBackground), nullptr,
                                nullptr);
        // The photo button takes the place after the last background: with 31 of them, place 31 is
        // at (368, 840).
        const POINT at = GetPlace(kBackgroundCount);
        m_photoButton.Create(kPhotoButtonId, at.x, at.y, kButtonSize, kButtonSize);
        AddChild(&m_photoButton);
        bottom = m_photoButton.m_rect.bottom;
    }
    m_spacer.m_transparent = 1;
    m_spacer.m_backgroundColor = kButtonBackground;
    m_spacer.CreateAutoId(0, bottom, GetWidth(), kSpacerHeight);
    AddChild(&m_spacer);
    return true;
}

void CStickerGrid::Release()
{
    // The container lets go of its children first, while the buttons it points to still exist.
    CContainer::Release();
    m_buttons.clear();
}

void CStickerGrid::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    const int id = sender->m_id;
    if (id == kPhotoButtonId) {
        Report(STICKER_GRID_PHOTO, 0);
    } else if (id >= kFirstBackgroundId && id < kFirstStickerId) {
        // Id 100 gives 100 - 99 = 1, the first background; stickers are numbered the same way from
        // id 500.
        Report(STICKER_GRID_BACKGROUND, id - (kFirstBackgroundId - 1));
    } else if (id >= kFirstStickerId) {
        Report(STICKER_GRID_STICKER, id - (kFirstStickerId - 1));
    }
}

void CStickerGrid::Report(EStickerGridCode code, int number)
{
    m_chosen.Call(code, number);
}

void CStickerGrid::DrawPressedFrame(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    auto* widget = dynamic_cast<CWidget*>(control);
    if (widget == nullptr || widget->GetState() != WIDGET_PRESSED) {
        return;
    }
    const RECT frame{x, y, x + control->GetWidth(), y + control->GetHeight()};
    DrawHollowFrame(dc, frame, kPressedFrameWidth, kPressedFrameColor);
}
