// CMessageBox: every question and notice the member sees: a popup page shown over the current
// screen as an overlay. A title strip, a body chosen by the layout and a row of buttons, centred
// vertically in the dialog's area; the member's answer goes to a callback after the dialog has
// asked the navigation manager to close it.
//
// Results: button 1 ("취소", or "확인" alone) -1; button 2 ("아니오") 0, or -1 in the check and
// radio lists; button 3 ("예") 1; row i of the item list i; the 3-second self-close 1; "확인" of
// the radio list the selected row or -1; "확인" of the check list gives the checked rows to the
// list callback instead. Any other control that reports to the dialog closes it with its id - 100.
// Esc (the main window's key, given to the top page) answers as the last button of the row does.
//
// Lifecycle: made by a screen (or ShowMessageBox, CNoticeHelper), filled, opened with
// CScreenManager::OpenOverlay; from then on the manager owns it. OnArgs builds the layout, tells
// the shown-text listener the text (ui/ShownTextListener.h) and completes the transition;
// becoming the top page starts the self-close timer when asked for; leaving the top removes the
// children and stops the timer. The controls the dialog made are deleted with it; the caller's
// controls of the custom layout stay the caller's.
#pragma once

#include "ui/ControlList.h"
#include "ui/Page.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <climits>

class CCheckBox;
class CContainer;
class CControl;
class CTextButton;

using MessageBoxCallback = void (*)(int result, void* user);
using MessageBoxListCallback = void (*)(CSimpleArray<int>& indices, void* user);

enum EMessageBoxLayout
{
    MSGBOX_LAYOUT_TEXT = 0,
    MSGBOX_LAYOUT_ITEMS = 1,
    MSGBOX_LAYOUT_CHECKS = 2,
    MSGBOX_LAYOUT_CUSTOM = 3,
    MSGBOX_LAYOUT_RADIO = 4,
    MSGBOX_LAYOUT_TWO_TEXTS = 5,
};

enum EMessageBoxButtons
{
    MSGBOX_BUTTONS_NONE = 0,
    MSGBOX_BUTTONS_CANCEL = 1,
    MSGBOX_BUTTONS_OK = 2,
    MSGBOX_BUTTONS_YES_NO = 3,
};

class CMessageBox : public CPage
{
public:
    static constexpr UINT kAutoCloseTimerBase = 7;
    static constexpr UINT kAutoCloseDelay = 3000;
    static constexpr int kLineWidth = 312;
    static constexpr int kLineHeight = 34;
    static constexpr int kSecondLineHeight = 28;
    static constexpr int kRowHeight = 63;

    CMessageBox();
    ~CMessageBox() override;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Builds the layout in the dialog's area, reports the text (and the second text on a line of
    // its own) as shown and completes the transition.
    void OnArgs(CNavArg* argument) override;
    void OnActivate(bool active) override;
    // Esc answers the dialog as its last button ("취소", "아니오" or "확인") does; a dialog without
    // buttons stays.
    void OnKeyDown(UINT key) override;

    void SetTitle(LPCWSTR title);
    void SetText(LPCWSTR text);
    void SetSecondText(LPCWSTR text);
    void SetLayout(int layout) { m_layout = layout; }
    void SetButtons(int buttons) { m_buttons = buttons; }
    // A null callback leaves the one set before.
    void SetCallback(MessageBoxCallback callback, void* user);
    void SetListCallback(MessageBoxListCallback callback, void* user);
    void AddItem(LPCWSTR text) { m_items.Add(CString(text)); }
    // A control of the caller shown in the custom layout (not owned).
    void AddControl(CControl* control) { m_callerControls.Add(control); }
    // The slot is cleared when this dialog is deleted while the slot still names it (the notice
    // helper's memory of its last dialog); null forgets the slot.
    void ClearOnDeletion(CMessageBox** slot) { m_deletionSlot = slot; }

    // Breaks the text into the lines the dialog shows: each line takes LineFitLength characters
    // and is trimmed of white space at both ends (an empty line stays); stops after maxLines
    // lines. Returns the count.
    static int SplitTextLines(const CString& text, HFONT font, int width, CSimpleArray<CString>* lines,
                              int maxLines = INT_MAX);
    // How many characters of the text from start make a line: a CR or LF ends the line and is
    // taken with it; otherwise the line ends where the platform's word breaking (DrawTextW with
    // DT_WORDBREAK) ends it in the width: at spaces (taken with the line), after a hyphen or
    // between Korean syllables, a word wider than the line cut where it passes it. At least one
    // character.
    static int LineFitLength(HDC dc, const CString& text, int start, int width);

    int m_timerId = -1;
    int m_selection = -1;                  // the radio list's chosen row; may be set before showing
    CCheckBox* m_preselectedBox = nullptr; // not owned: one of m_controls
    int m_autoClose = 0;

    // What the dialog shows (read by tests and callers).
    int GetLayout() const { return m_layout; }
    const CString& GetTitle() const { return m_title; }
    const CString& GetText() const { return m_text; }
    const CString& GetSecondText() const { return m_secondText; }
    int GetBodyHeight() const { return m_bodyHeight; }
    CControl* FindControl(int id) const { return m_controls.FindById(id); }
    CContainer* GetBodyPanel() const { return m_body; }

private:
    void BuildTextLayout();
    void BuildItemListLayout();
    void BuildChoiceListLayout();
    void BuildCustomLayout();
    void BuildTwoTextLayout();
    // The title strip, the body panel at the top of the body, and the buttons below it, for a
    // body of this height.
    void BuildFrame(int bodyHeight);
    // The tallest body whose frame, title and buttons included, lies within the dialog.
    int GetMaxBodyHeight() const;
    // More lines than maxLines (at least one) are cut to it, the last ending with "..".
    static void CutLines(CSimpleArray<CString>& lines, int maxLines, HFONT font);
    void AddButton(LPCWSTR caption, int id, int x, int width, int normalImage, int pressedImage, int top);
    void AddTextLines(const CSimpleArray<CString>& lines, int top, int pitch, int margin, HFONT font);
    void AddBodyBackground(COLORREF color);
    CCheckBox* GetBox(int index) const;
    void FlipBox(int index);
    void OnChoiceCommand(int id);
    // Asks the manager to close the dialog (the top page) and stops the self-close timer.
    void Close();
    void StopAutoClose();
    void Report(int result);

    CControlList m_controls; // owned: everything the dialog made
    int m_layout = MSGBOX_LAYOUT_TEXT;
    CSimpleArray<CString> m_items;
    CString m_title;
    CString m_text;
    CString m_secondText;
    CTextStyle m_captionStyle;
    CTextStyle m_pressedStyle;    // buttons and the item list's rows
    CTextStyle m_rowPressedStyle; // the check and radio lists' rows
    int m_buttons = MSGBOX_BUTTONS_OK;
    MessageBoxCallback m_callback = nullptr;
    MessageBoxListCallback m_listCallback = nullptr;
    void* m_user = nullptr;                   // not owned: handed to the callbacks
    CContainer* m_body = nullptr;             // not owned: one of m_controls
    CContainer* m_listPanel = nullptr;        // not owned: one of m_controls
    CTextButton* m_lastButton = nullptr;      // not owned: one of m_controls; Esc's button
    CSimpleArray<CControl*> m_callerControls; // not owned
    CMessageBox** m_deletionSlot = nullptr;   // not owned: see ClearOnDeletion
    int m_top = 0;
    int m_bodyHeight = 0;
};
