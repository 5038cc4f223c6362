// CStickerGrid: the grid of image buttons of the sticker and background pickers, four to a row
// (80 x 80 buttons at x 32, 144, 256 and 368, a row every 120 pixels), ending with a transparent
// 33-pixel spacer so that a scrolled grid stops below its last row. In background mode a last
// button asks for a photo as the page background.
//
// A choice goes to the owner's m_chosen: STICKER_GRID_PHOTO with 0 for the photo button,
// STICKER_GRID_BACKGROUND with the background number (1 to 31) or STICKER_GRID_STICKER with the sticker
// number (1 to 83). The mode is set before the grid is created; the grid owns its buttons.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/Palette.h"

#include <memory>
#include <vector>

enum EStickerGridCode
{
    STICKER_GRID_PHOTO = 1,
    STICKER_GRID_BACKGROUND = 100,
    STICKER_GRID_STICKER = 500,
};

enum EStickerGridMode
{
    STICKER_GRID_BACKGROUNDS = 0,
    STICKER_GRID_STICKERS = 1,
};

class CStickerGrid : public CContainer
{
public:
    static constexpr int kPhotoButtonId = 1;
    static constexpr int kFirstBackgroundId = 100;
    static constexpr int kFirstStickerId = 500;
    static constexpr int kButtonSize = 80;
    static constexpr int kRowHeight = 120;
    static constexpr int kSpacerHeight = 33;
    static constexpr COLORREF kButtonBackground = kScreenGrey;
    static constexpr COLORREF kPressedFrameColor = 0xC4C4C4;
    static constexpr int kPressedFrameWidth = 3;

    CStickerGrid() = default;
    ~CStickerGrid() override;

    // The buttons of the mode, the photo button (backgrounds) and the spacer, each added.
    bool OnCreate() override;
    // The container release, then the buttons are deleted.
    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetStickerMode() { m_mode = STICKER_GRID_STICKERS; }
    void SetBackgroundMode() { m_mode = STICKER_GRID_BACKGROUNDS; }
    int GetMode() const { return m_mode; }
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    CImageButton* GetButton(int index) const { return m_buttons[static_cast<std::size_t>(index)].get(); }
    CImageButton* GetPhotoButton() { return &m_photoButton; }

    // A choice: what was chosen and its number (0 for the photo button).
    CCommandCallback<EStickerGridCode, int> m_chosen;

    // Post-paint callback of the buttons: the 3-pixel frame while the button is pressed.
    static void DrawPressedFrame(CControl* control, CDC* dc, const RECT* clip, int x, int y);

private:
    void AddImageButton(int id, int place, int imageId);
    void Report(EStickerGridCode code, int number);
    static POINT GetPlace(int place);

    int m_mode = STICKER_GRID_STICKERS; // EStickerGridMode
    std::vector<std::unique_ptr<CImageButton>> m_buttons;
    CImageButton m_photoButton;
    CLabel m_spacer;
};
