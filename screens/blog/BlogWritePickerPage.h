// The page both blog write pickers build: the title bar with the cancel button, the prompt strip
// under it, and touchable rows (a row's button under an icon and the item's name); the current
// item's row is shown pressed at rest.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>

class CContainer;
class CControlList;
class CLabel;
class CScreen;
class CTitleBar;
class CVerticalPanel;

inline constexpr int kPickerTitleBarId = 1;
inline constexpr int kPickerScrollViewId = 2;
inline constexpr int kPickerPanelId = 3;
// Row n has the id kPickerFirstRowId + n.
inline constexpr int kPickerFirstRowId = 100;
inline constexpr int kPickerRowHeight = 72;
inline constexpr int kPickerMenuIcon = 679;
inline constexpr int kPickerFolderIcon = 678;

// The title bar and the prompt strip added to the screen; returns the strip's bottom. The cancel
// button calls cancelled.
int AddPickerHead(CControlList& controls, CScreen& screen, const char16_t* title, const char16_t* prompt,
                  std::function<void()> cancelled);
// The scroll view from the top to the screen's foot and the row panel inside it (at most the height
// given, when one is given).
CVerticalPanel* AddPickerPanel(CControlList& controls, CScreen& screen, int top, int height = -1);
// A row of the item (its icon, its name at the name's width when nameWidth is 0) appended to the
// panel; a tap on the row calls tapped. Returns the row, whose name label is nameLabel when asked for.
CContainer* AddPickerRow(CControlList& controls, CVerticalPanel& panel, int id, int icon, const CString& name,
                         int nameWidth, bool current, std::function<void()> tapped,
                         CLabel** nameLabel = nullptr);
// A row that only shows the item (the menu whose folders are listed), added to the screen at top.
CContainer* AddPickerShownRow(CControlList& controls, CScreen& screen, int top, int icon,
                              const CString& name);
