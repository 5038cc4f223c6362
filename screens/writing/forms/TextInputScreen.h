// CTextInputScreen: the full-screen editor in which the member types a guestbook entry, a
// comment, a reply, a title or a content text. The opening screen waits for it and receives a
// CInputResult (code, text, secret flag) when the member leaves with the title bar's right
// button (confirm) or left button (cancel).
//
// The page is ruled paper under a title bar; the multi-line field grows downwards line by line
// inside a fixed view (64 pixels a line, at least two lines and one more) and the view scrolls
// to the caret's line. The input panel stays up for the screen's whole life; the view shrinks
// while it is shown and grows while it is hidden.
#pragma once

#include "screens/writing/forms/InputEditField.h"
#include "screens/writing/forms/InputFormScreen.h"

#include "ui/LineCountListener.h"

class CInputScrollView;

class CTextInputScreen : public CInputFormScreen, public CLineCountListener
{
public:
    static constexpr int kScrollViewId = 7;
    static constexpr int kLinePitch = 64;

    // maxChars above 0 becomes the field's character limit; single-line gives a one-line field
    // placed on the screen instead of the growing one.
    CTextInputScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                     int maxChars, int secretOption, int textRequired);
    ~CTextInputScreen() override;

    bool OnCreate() override;
    void OnArgs(CNavArg* argument) override;
    // True gives the field the focus.
    void OnActivate(bool active) override;
    void OnInputPanelHidden() override;
    void OnInputPanelShown() override;
    void OnWindowActivate(WPARAM wParam) override;
    void OnLineCountChanged(int caretLine, int caretY) override;

    // The field's limit in bytes of the ANSI code page.
    void SetMaxBytes(int count) { m_inputField.SetMaxBytes(count); }
    // 1 or 2: the other cancel pictures of the title bar's left button.
    void SetVariant(int variant) { m_variant = variant; }

    CInputEditField& GetInputField() { return m_inputField; }
    CInputScrollView* GetScrollView() const { return m_scrollView; }

private:
    void PlaceForInputPanel(bool shown);

    CInputEditField m_inputField;
    CInputScrollView* m_scrollView = nullptr; // not owned: kept in the owned controls
    int m_lastLineCount = 0;
    int m_variant = 0;
};
