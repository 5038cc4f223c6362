// CEditField: a text field. What the member sees is drawn by the field's text model (background,
// frame, text or hint, caret and the Korean composition inside it); what takes the keys is the
// hidden native window (CNativeEdit) that exists while the field has the focus. After every
// change in that window the field mirrors its text and selection into the model, keeps the text
// within the byte limit, calls its owner's m_changed (when the notify flag is set) and repaints.
//
// Focus: gaining it shows the input panel (with an empty menu bar and the field's input mode),
// creates the native window with the character limit and the field's text, and starts the caret
// blink; losing it hides the panel, destroys the window, stops the blink and keeps what the input
// method was composing as typed text. A press on the field shows the panel when the pen is lifted
// even when the press was cancelled by a move; only a completed click moves the focus.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/NativeEdit.h"
#include "ui/Widget.h"

#include "platform/CString.h"

class CTextModel;

enum EInputMode
{
    INPUT_MODE_DEFAULT = 0,
    INPUT_MODE_KOREAN = 1,
    INPUT_MODE_ENGLISH = 2,
};

class CEditField : public CWidget
{
public:
    static constexpr int kDefaultMaxChars = 2000;
    static constexpr UINT kBlinkTimerBase = 6000;
    static constexpr UINT kBlinkInterval = 500;

    CEditField();
    ~CEditField() override;

    bool OnCreate() override;
    // Destroys the native window and the menu bar, clears the multi-line and notify flags and,
    // when the field was created, releases the control (dropping the focus).
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;
    void SetFocus(bool focused) override;
    int OnPenDown(const POINT* point) override;
    int OnPenUp(const POINT* point) override;
    // Coming back to the field: with true a native window that exists is made anew with the
    // model's text, and the menu bar goes (task bar and start icon shown); with false the blink
    // stops.
    virtual void Reactivate(bool on);

    // A new model of the other kind, copied from the current one, when the kind changes.
    void SetMultiLine(bool multiLine);
    bool IsMultiLine() const { return m_multiLine != 0; }
    void SetHintText(LPCWSTR text);
    void SetFont(HFONT font);
    void SetTextColor(COLORREF color);
    void SetBackColor(COLORREF color);
    COLORREF GetBackColor() const;
    void SetBorderColor(COLORREF color);
    void SetCaretColor(COLORREF color);
    void SetTransparent(bool transparent);
    void SetLineHeight(int spacing);
    void SetPasswordMode(bool password);
    void SetHintShown(bool shown);
    // Used when the native window is next made.
    void SetMaxChars(int count) { m_maxChars = count; }
    int GetMaxChars() const { return m_maxChars; }
    // 0: no byte limit.
    void SetMaxBytes(int count) { m_maxBytes = count; }
    int GetMaxBytes() const { return m_maxBytes; }
    // EInputMode: the input method's conversion mode and the input panel's data byte.
    void SetInputMode(int mode);

    // The model's text (and, for one line, what it shows); the native window is not touched.
    void SetText(LPCWSTR text);
    CString GetText() const;
    // Puts a text (when one is given) into the native window; 0.
    int SetNativeText(LPCWSTR text);
    // m_changed, when the notify flag is set.
    void NotifyChanged();
    // The native window's text and selection, mirrored into the model, laid out and shown.
    void MirrorNativeState(const CString& text, int selectionStart, int selectionEnd);

    // Tab in a one-line field: the focus goes to the next field of the screen, in the order the
    // fields stand in it (after the last, the first), passing over fields not shown. A field
    // alone on its screen keeps it.
    void FocusNextField();

    void ShowInputPanel(bool show);
    // The empty menu bar goes; the task bar and start icon are shown, the panel button hidden.
    void HideInputMenuBar();

    CTextModel* GetModel() const { return m_model; }
    CNativeEdit& GetNativeEdit() { return m_nativeEdit; }
    UINT GetBlinkTimer() const { return m_blinkTimer; }
    bool IsBlinkPhaseOn() const { return m_blinkPhase != 0; }

    COLORREF m_focusedTextColor = 0; // written by owners
    int m_notify = 0;                // tell m_changed of every change
    CCommandCallback<> m_changed;    // a change of the text or selection, with the notify flag
    int m_blinkEnabled = 1;

protected:
    enum class ECaretPlacement
    {
        AsInParent,   // the caret's line placed as the model rectangle is in the parent
        FromFieldTop, // the caret's line counted from the field's own top
    };
    // Background, frame and text; the caret while the blink shows it or a composition is under
    // way.
    void PaintModel(CDC* dc, int x, int y, ECaretPlacement caret);
    void StartBlink(UINT interval);
    void StopBlink();
    // The native window is made and filled as when the field takes the focus.
    void CreateNativeWindow();
    void FinishComposition();
    void DestroyMenuBar();

    CNativeEdit m_nativeEdit;
    HWND m_menuBar = nullptr; // owned: destroyed by DestroyMenuBar and the destructor
    int m_multiLine = 0;
    int m_pressed = 0;
    CTextModel* m_model = nullptr; // owned
    UINT m_blinkTimer = 0;
    int m_blinkPhase = 0;
    int m_inputMode = INPUT_MODE_DEFAULT;
    int m_maxChars = kDefaultMaxChars;
    int m_maxBytes = 0;
    CString m_limitedText; // the text as last cut to the byte limit or read from the window
    COLORREF m_unfocusedTextColor = 0;
};
