/*
 * Supplies the building blocks from which a picker screen is put together from top to bottom. The
 * head returns the bottom edge of its strip, which can serve as the top of a shown row or of the
 * scroll panel, and the touchable rows are then appended to that panel. Every control is entered
 * in the caller's control list as well as in its parent, so the list must outlast the page's use
 * of them.
 */
#include "screens/blog/BlogWritePickerPage.h"

#include "screens/common/PageControls.h"
#include "ui/ButtonImages.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/Palette.h"
#include "ui/Screen.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/TextFormats.h"
#include "ui/TextMeasure.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include <utility>

namespace {

constexpr int kPromptHeight = 76;
constexpr int kPromptImage = 260;
constexpr RECT kPromptImageRect{0, 0, 480, 75};
constexpr RECT kPromptTextRect{0, 25, 480, 51};
constexpr int kRowWidth = 480;
// One less than kPickerRowHeight, so the button leaves the row's bottom line, where the separator
// goes, uncovered.
constexpr int kRowButtonHeight = 71;
constexpr int kRowImage = 176;
constexpr RECT kIconRect{19, 25, 46, 49};
// Narrower than kIconRect, 19 wide against 27, with the same left edge and height; AddIcon chooses
// between them by the icon's id.
constexpr RECT kFolderIconRect{19, 25, 38, 49};
constexpr int kNameLeft = 55;
constexpr int kNameTop = 25;
constexpr int kNameHeight = 26;
constexpr int kShownNameWidth = 105;

CImage* RawImage(int id)
{
    return GetSourceImage(id, kUndecodedColor);
}

// The row starts at the top left corner. A panel row is placed by being appended, while
// AddPickerShownRow moves its row itself.
CContainer* AddRowContainer(CControlList& controls)
{
    auto* row = controls.Add(new CContainer);
    row->CreateAutoId(0, 0, kRowWidth, kPickerRowHeight);
    row->m_postPaint = &DrawBottomSeparator;
    return row;
}

void AddIcon(CControlList& controls, CContainer& row, int icon)
{
    auto* label = controls.Add(new CLabel);
    label->SetImage(RawImage(icon));
    label->m_transparent = 1;
    label->CreateFromRectAutoId(icon == kPickerFolderIcon ? &kFolderIconRect : &kIconRect);
    row.AddChild(label);
}

CLabel* AddName(CControlList& controls, CContainer& row, const CString& name, int width)
{
    return AddTextLabel(controls, &row, 0,
                        RECT{kNameLeft, kNameTop, kNameLeft + width, kNameTop + kNameHeight},
                        name.GetString(), GetTableFont(&CFontTable::GetFont24), kDarkText, 0);
}

} // namespace

int AddPickerHead(CControlList& controls, CScreen& screen, const char16_t* title, const char16_t* prompt,
                  std::function<void()> cancelled)
{
    auto* bar = controls.Add(new CTitleBar);
    bar->Setup(kPickerTitleBarId, title, &kCancelButtonImages, nullptr);
    bar->SetButtonActions(std::move(cancelled));
    screen.AddChild(bar);
    // Read after Setup, so the strip follows the title bar's actual height: a bar ending at 60
    // puts the strip at 60 to 136, and 136 is returned.
    const int top = bar->m_rect.bottom;
    auto* strip = controls.Add(new CContainer);
    strip->CreateAutoId(0, top, screen.GetWidth(), kPromptHeight);
    screen.AddChild(strip);
    auto* picture = controls.Add(new CLabel);
    picture->SetImage(RawImage(kPromptImage));
    picture->m_transparent = 1;
    picture->CreateFromRectAutoId(&kPromptImageRect);
    strip->AddChild(picture);
    AddTextLabel(controls, strip, 0, kPromptTextRect, prompt, GetTableFont(&CFontTable::GetFont24), kDarkText,
                 kCentredLine);
    return strip->m_rect.bottom;
}

CVerticalPanel* AddPickerPanel(CControlList& controls, CScreen& screen, int top, int height)
{
    // A negative height means down to the screen's foot. With top 136 and height 300 the panel
    // ends at 436.
    const int bottom = height < 0 ? screen.GetHeight() : top + height;
    return AddScrollPanel(controls, screen, kPickerScrollViewId, kPickerPanelId,
                          RECT{0, top, screen.GetWidth(), bottom});
}

CContainer* AddPickerRow(CControlList& controls, CVerticalPanel& panel, int id, int icon, const CString& name,
                         int nameWidth, bool current, std::function<void()> tapped, CLabel** nameLabel)
{
    CContainer* row = AddRowContainer(controls);
    panel.AppendChild(row);
    auto* button = controls.Add(new CImageButton);
    CImage* image = RawImage(kRowImage);
    // The current item's row has the same picture at rest as when pressed; other rows have none at
    // rest.
    button->SetImages(current ? image : nullptr, image, nullptr, nullptr);
    button->Create(id, 0, 0, kRowWidth, kRowButtonHeight);
    button->m_clicked.Set(std::move(tapped));
    // The button goes in before the icon and the name, so that they lie over its picture.
    row->AddChild(button);
    AddIcon(controls, *row, icon);
    // Measured with the same font AddName uses, otherwise the label wouldn't fit its text. A
    // negative nameWidth is measured too.
    const int width =
        nameWidth > 0 ? nameWidth : GetTextWidth(GetMainWindow(), GetTableFont(&CFontTable::GetFont24), name);
    CLabel* label = AddName(controls, *row, name, width);
    if (nameLabel != nullptr) {
        *nameLabel = label;
    }
    return row;
}

CContainer* AddPickerShownRow(CControlList& controls, CScreen& screen, int top, int icon, const CString& name)
{
    CContainer* row = AddRowContainer(controls);
    // Only the vertical edges move, so the row keeps its full width: top 136 gives bottom 208.
    row->m_rect.top = top;
    row->m_rect.bottom = top + kPickerRowHeight;
    // Added to the screen and not to a panel, the row stays in place while the list scrolls. It
    // has no button and so doesn't react to taps.
    screen.AddChild(row);
    AddIcon(controls, *row, icon);
    AddName(controls, *row, name, kShownNameWidth);
    return row;
}
