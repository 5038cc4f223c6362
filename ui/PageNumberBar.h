// CPageNumberBar: a pager built once that keeps the current page itself. Four image buttons jump
// to the first group, the previous or next group of five, or the last page; five numbered buttons
// show the current group, the current page written "[n]". When the last group has fewer pages
// the layout moves inward to stay centred and the buttons without a page are hidden. Every change
// calls the owner's m_pageChosen with the current page.
//
// The owner sets the page count, then creates the bar.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/TextButton.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

#include <memory>

class CImage;

class CPageNumberBar : public CContainer
{
public:
    static constexpr int kFirstNumberId = 100;

    enum EButtonId
    {
        ID_FIRST = 1,
        ID_PREVIOUS_GROUP = 2,
        ID_NEXT_GROUP = 3,
        ID_LAST = 4,
    };

    CPageNumberBar();
    ~CPageNumberBar() override;

    // The four image buttons and the first group's numbered buttons.
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // New numbered buttons for the group starting at the page; the button at the index is the
    // current page.
    void BuildButtons(int firstPage, int index);
    // The same for the last group, with the page as the current one.
    void BuildButtonsAt(int page, int index);
    void FreeButtons();
    // The layout of a short last group of count pages, and back to a full group.
    void ShiftForShortGroup(int count);
    void ShiftForFullGroup();

    CTextButton* GetNumberButton(int index) const;
    int GetCurrentPage() const { return m_currentPage; }

    int m_pageCount = -1; // written by the owner before the bar is created
    int m_perGroup = 5;
    int m_buttonWidth = 50;
    int m_buttonHeight = 59;
    CCommandCallback<int> m_pageChosen; // each change, with the current page

private:
    int GetLastGroup() const;
    int GetLastGroupSize() const;
    int GetShift() const;
    bool IsShortGroup(int group) const;
    void MakeButtons(int firstNumber, int index);
    void SetCaption(int index, int page, bool current);
    void MoveButton(CControl* button, int dx);

    int m_currentPage = 0;
    int m_reportedPage = 0;
    int m_currentGroup = 0;
    int m_previousGroup = 0;
    int m_indexInGroup = 0;
    int m_previousIndex = 0;
    CImageButton m_first;
    CImageButton m_previousGroupButton;
    CImageButton m_nextGroupButton;
    CImageButton m_last;
    std::unique_ptr<CTextButton[]> m_numbers; // owned: the numbered buttons of the group
    int m_numberCount = 0;
    CTextStyle m_normalStyle;
    CTextStyle m_pressedStyle;
    CTextStyle m_selectedStyle;
    CImage* m_background = nullptr; // not owned: the store's image
    CImage* m_buttonImages[8] = {}; // not owned
    HFONT m_font = nullptr;         // not owned: the font table's
    CString m_openMark;
    CString m_closeMark;
};
