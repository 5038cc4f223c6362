// CPageNavigator: the pager under a list the service delivers page by page. It shows first and
// previous buttons, up to five numbered buttons of the current group of five (the current page
// written "[n]") and next and last buttons; in year mode a previous-year or next-year button takes
// the place of the outer buttons at the two ends. It keeps no state between rebuilds: a choice
// goes to its owner's m_pageChosen, and the screen loads that page, then sets the values again
// and creates the navigator anew.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/TextStyle.h"

#include <algorithm>
#include <array>

// What the member chose: a page ({0, 0, page}) or a year ({1, year, 0}).
struct CPageChoice
{
    int yearFlag;
    int year;
    int page;
};

class CTextButton;

class CPageNavigator : public CContainer
{
public:
    static constexpr int kPerGroup = 5;
    // A larger page count is taken as this one: five numbers of more digits, each readable in a
    // button of its own, do not fit beside the end buttons.
    static constexpr int kMaxPageCount = 9999;
    static constexpr int kButtonWidth = 50;
    static constexpr int kYearButtonWidth = 100;
    static constexpr int kButtonHeight = 59;

    enum EButtonId
    {
        ID_FIRST = 1,
        ID_PREVIOUS = 2,
        ID_NEXT = 3,
        ID_LAST = 4,
        ID_PREVIOUS_YEAR = 5,
        ID_NEXT_YEAR = 6,
        ID_FIRST_NUMBER = 100,
    };

    CPageNavigator() = default;
    ~CPageNavigator() override;

    // Lays out the buttons for the values set.
    bool OnCreate() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetYearMode(bool on) { m_yearMode = on ? 1 : 0; }
    void SetYears(int previous, int next);
    // At most kMaxPageCount.
    void SetPageCount(int count) { m_pageCount = std::min(count, kMaxPageCount); }
    // The page, or the last page when it is not smaller than the page count; the first page for a
    // negative one.
    void SetCurrentPage(int page);
    bool IsInLastGroup() const;
    // How many numbered buttons the current group shows (0 to 5).
    int GetGroupButtonCount() const;

    int GetPageCount() const { return m_pageCount; }
    int GetCurrentPage() const { return m_currentPage; }

    // A choice of the member. The function may delete the navigator
    // (a screen building its page anew): the choice it is given is its own copy.
    CCommandCallback<CPageChoice> m_pageChosen;

private:
    void SetStyles();
    // x of the first numbered button.
    int AddLeftEnd(int start, bool previousYear);
    // The caption of the group's numbered button at the index.
    CString GetNumberCaption(int index) const;
    // Chooses the numbers' font and widths: each number as wide as its caption needs, never
    // narrower than a button, in the smaller font when the larger leaves the end buttons no room.
    // Returns the numbers' total width.
    int FitNumbers(int count);
    int AddNumberedButtons(int x, int count);
    void AddRightEnd(int x, bool nextYear);
    void AddImageButton(int id, int x, int normalImage, int pressedImage);
    void AddYearButton(int id, int x, int year, const WCHAR* format, int normalImage, int pressedImage);
    void Report(int yearFlag, int year, int page);

    CControlList m_controls; // owned: every button made, kept until the navigator goes
    CTextStyle m_numberStyle;
    CTextStyle m_pressedStyle;
    CTextStyle m_currentStyle;
    CTextStyle m_yearStyle;
    CTextStyle m_yearPressedStyle;
    HFONT m_numberFont = nullptr; // not owned: the font table's
    std::array<int, kPerGroup> m_numberWidths{};
    int m_yearMode = 0;
    int m_previousYear = -1;
    int m_nextYear = -1;
    int m_pageCount = -1;
    int m_currentPage = -1;
    int m_indexInGroup = -1;
};
