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

#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputEditField.h"
#include "screens/writing/forms/InputFormScreen.h"

#include "ui/Label.h"
#include "ui/LineCountListener.h"

class CScrollView;

class CTextInputScreen : public CTypedScreen<CInputFormScreen, STextInputOpening>, public CLineCountListener
{
public:
    static constexpr int kScrollViewId = 7;
    static constexpr int kLinePitch = 64;
    static constexpr int kFriendBandId = 8;
    static constexpr int kFriendFrameId = 9;
    // The friend-name layout: a one-line field in a frame on a grey band, no ruled scroll view.
    static constexpr int kFriendNameVariant = 3;

    // The opening's character limit (above 0) becomes the field's; one line gives a one-line field
    // placed on the screen instead of the growing one.
    explicit CTextInputScreen(const STextInputOpening& opening);
    ~CTextInputScreen() override;

    bool OnCreate() override;
    void OnInputPanelHidden() override;
    void OnInputPanelShown() override;
    void OnWindowActivate(WPARAM wParam) override;
    void OnLineCountChanged(int caretLine, int caretY) override;

    // The field's limit in bytes of the ANSI code page.
    void SetMaxBytes(int count) { m_inputField.SetMaxBytes(count); }
    // 1 or 2: the other cancel pictures of the title bar's left button; 3 (kFriendNameVariant)
    // the friend-name layout.
    void SetVariant(int variant) { m_variant = variant; }

    CInputEditField& GetInputField() { return m_inputField; }
    CScrollView* GetScrollView() const { return m_scrollView; }
    CLabel& GetFriendBand() { return m_friendBand; }
    CLabel& GetFriendFrame() { return m_friendFrame; }

protected:
    // Opened or shown again (after the frequent-address picker): the page is set up.
    void OnOpening(const STextInputOpening& opening) override;
    void OnShownAgain() override;
    // True gives the field the focus.
    void OnActivated(bool active) override;
    void HandBackInput(CInputResult result) override;
    void SetUpPage() override;

private:
    void PlaceForInputPanel(bool shown);
    // The band and frame labels, added as children, and the one-line field in the frame.
    void SetUpFriendNameField();
    void SetUpImageLabel(CLabel* label, int id, const RECT& rect, int image);
    // The view (made on first use) at the field's place, holding the growing field.
    void AddScrollView();

    CLabel m_friendBand;  // variant 3 only
    CLabel m_friendFrame; // variant 3 only
    CInputEditField m_inputField;
    CScrollView* m_scrollView = nullptr; // not owned: kept in the owned controls
    int m_lastLineCount = 0;
    int m_variant = 0;
};
