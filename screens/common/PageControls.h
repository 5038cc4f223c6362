// Controls the member screens build the same way: text and picture labels, picture buttons, the
// scrolling panel under the bars, the empty-list message and the page navigator under a list.
#pragma once

#include "ui/TitleBar.h"

#include "platform/Types.h"

#include <functional>

class CContainer;
class CControlList;
class CImageButton;
class CLabel;
class CPageNavigator;
struct CPageChoice;
class CScrollView;
class CTextStyle;
class CVerticalPanel;

// The empty-list button that leads to the friend list.
inline constexpr CImagePair kFriendListButtonImages{662, 663};

// A transparent text label (id 0: an automatic id) added to the parent (none: not added yet).
CLabel* AddTextLabel(CControlList& controls, CContainer* parent, int id, const RECT& rect, LPCWSTR text,
                     HFONT font, COLORREF color, UINT format);
// A label showing the picture drawn on the background colour.
CLabel* AddPictureLabel(CControlList& controls, CContainer* parent, int id, const RECT& rect, int imageId,
                        COLORREF background);
// A picture button (normal and pressed pictures on the page grey) added to the parent.
CImageButton* AddPictureButton(CControlList& controls, CContainer* parent, int id, const RECT& rect,
                               const CImagePair& images);
// The panel height that says: the height of the scroll view.
inline constexpr int kPanelOfViewHeight = -1;
// A scroll view (drawn over a copy of the page) and the vertical panel that is its content, of
// the view's width and of the view's height (or the height given), the view added to the screen.
CVerticalPanel* AddScrollPanel(CControlList& controls, CContainer& screen, int viewId, int panelId,
                               const RECT& rect, CScrollView** view = nullptr,
                               int panelHeight = kPanelOfViewHeight);
// The grey centred message of an empty list (font 24, line spacing 15) through the style.
CLabel* AddEmptyMessage(CControlList& controls, CContainer& screen, int id, const RECT& rect, LPCWSTR text,
                        CTextStyle& style);

// The year buttons of a navigator in year mode: the newer year at the left end (0: none), the
// older year at the right end.
struct SNavigatorYears
{
    int newer;
    int older;
};

// A page navigator, with the year buttons when years are given. Fixed above the tab bar at y 575
// (or the fixed top given) when the panel's content ends high enough (or there is no panel), else
// appended under the panel's last child. The member's choice goes to onPage (its own copy: the
// function may build the page anew).
CPageNavigator* AddListNavigator(CControlList& controls, CContainer& screen, CVerticalPanel* panel, int id,
                                 std::function<void(CPageChoice choice)> onPage, int pageCount,
                                 int currentPage, bool fixed, const SNavigatorYears* years = nullptr,
                                 int fixedTop = -1);

// The page's height below the status bar: the screen's own height.
int GetPageHeight(const CContainer& screen);
// The bottom of the panel's last child in the panel, 0 without children.
int GetContentBottom(const CVerticalPanel& panel);

// The title bar's buttons as most pages have them: the left one goes back; the right one, when
// the bar has one, calls onRight.
void SetBackTitleActions(CTitleBar& titleBar, std::function<void()> onRight = {});
