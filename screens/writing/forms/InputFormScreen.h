// CInputFormScreen: what the text and line input screens share: a white page with ruled lines
// under a title bar (cancel on the left, done on the right), an optional secret check box
// ("   비밀로 하기") or frequent-address button ("상용주소"), and the result handed back to the
// opening screen with CScreenManager::GoBack when the member leaves with either title-bar button.
// Confirming an empty text is refused with a notice while a text is required. The
// frequent-address button opens the frequent-address picker; the address picked there becomes
// the field's text when the screen is set up again.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"

#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextButton.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"

class CEditField;
class CImage;
class CImageCheckBox;
struct CImagePair;
struct SPickedAddress;

class CInputFormScreen : public CScreen, public CChildResults
{
public:
    static constexpr int kTitleBarId = 3;
    static constexpr int kAddressButtonId = 4;
    static constexpr int kSecretCaptionId = 5;
    static constexpr int kSecretCheckBoxId = 6;
    static constexpr int kEditFieldId = 2;
    static constexpr int kRuledLineImage = 1009;
    static constexpr int kRuledLineCount = 10;

    ~CInputFormScreen() override;

    // The page's white, the ruled lines at fixed positions, then the children.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    void SetInitialText(LPCWSTR text);
    // Shows (1) or hides (0) the secret check box; before the screen is opened.
    void SetSecretOption(int shown) { m_secretOption = shown; }
    // Shows (1) or hides (0) the frequent-address button ("상용주소"), which opens the
    // frequent-address picker and puts the address picked into the field; before the screen is
    // opened.
    void SetAddressOption(int shown) { m_addressOption = shown; }

    // What the form handed back last.
    const CInputResult& GetResult() const { return m_lastResult; }
    CImageCheckBox* GetSecretCheckBox() const { return m_checkBox; }

protected:
    // Whether the title bar's buttons hand the text back, and what the field opens with.
    template <class TScreen>
    explicit CInputFormScreen(const SInputOpening<TScreen>& opening)
        : CInputFormScreen(opening.handBack, opening.title, opening.lines, opening.language,
                           opening.initialText, opening.secret, opening.required)
    {}
    // The derived screen's field: the limit in characters when maxChars is above 0, and the
    // ruled lines' spacing for a multi-line field.
    void AttachEditField(CEditField* field, int maxChars);
    // The field both screens set up: multi-line unless single-line, font 28, white, dark text,
    // grey caret, transparent, id 2 at the edit rectangle.
    void SetUpEditField(CEditField* field);
    // The field's font, white page colours, dark text, grey caret, transparent.
    static void SetUpFieldLook(CEditField* field, HFONT font);
    // The picture of the resource file drawn on the colour (kUndecodedColor: as it is), or null.
    static CImage* GetResourceImage(int id, COLORREF color);
    // The first steps of every set-up (opened or shown again): a new title bar with the title, this
    // left pair and the done button, added as a child, and the option row made: the
    // frequent-address button or the secret caption with its check box.
    void SetUpTitleAndOptions(const CImagePair* left);
    // The screen's way back with the member's answer (its typed base's HandBack).
    virtual void HandBackInput(CInputResult result) = 0;
    // The page set up, as the screen opens or is shown again (the frequent-address picker left).
    virtual void SetUpPage() = 0;
    // The option row's controls added as children, after the field: the line input screen's
    // field reaches over the row, and the button must lie above it to take its taps.
    void AddOptionRow();
    // The caption button's top at y, the check box inside it.
    void MoveSecretOption(int top);
    // The secret or the address option takes the row below the field.
    bool HasOptionRow() const { return m_secretOption != 0 || m_addressOption != 0; }
    // The text goes into the field's native window once, then is forgotten.
    void PutInitialText(CEditField* field);

    int m_ruledLineImage = 0; // 0: no ruled lines
    int m_ruledLineX = 0;
    int m_ruledLineY = 0;
    int m_ruledLinePitch = 0;
    RECT m_editRect{};
    int m_editInputMode = 0; // EInputMode
    EInputLines m_lines = EInputLines::Several;
    CString m_title;
    EHandBack m_handBack = EHandBack::Nothing;
    CTextStyle m_optionStyle;
    CTextButton m_optionButton;
    CControlList m_ownedControls; // owned: the title bars (and scroll view) made here
    CString m_initialText;
    int m_secretOption = 0; // 1: the secret check box is offered
    int m_addressOption = 0;
    CInputResult m_lastResult;            // what the form handed back last
    CImageCheckBox* m_checkBox = nullptr; // owned; null while there is no secret option
    ETextRequired m_textRequired = ETextRequired::Required;
    CEditField* m_editField = nullptr; // not owned: the derived screen's member field
    // The text input screen hides the input panel before it goes back or opens the picker.
    bool m_hidesPanelBeforeLeaving = true;
    // The line input screen hands the picker the field's text only up to its first "@".
    bool m_cutsAddressAtSign = false;

private:
    CInputFormScreen(EHandBack handBack, const CString& title, EInputLines lines, EInputLanguage language,
                     const CString& initialText, ESecretOption secret, ETextRequired required);
    void AddTitleBar(const CImagePair* left);
    // Either title bar button hands the field's text back (left cancelled, right confirmed),
    // unless a required text is missing or the opening asked for nothing back.
    void Leave(EInputResultCode left);
    // Back from the frequent-address picker: a picked address becomes the text put into the
    // field, and the page is set up again; the picker left with its back button changes nothing.
    void TakeAddressResult(const SPickedAddress& picked);
    // The option button with its caption and id, in the option row.
    void PlaceOptionButton(int id, const WCHAR* caption);
    // The secret caption button and a new check box (an older one is released and deleted).
    void CreateSecretOption();
    void OpenAddressPicker();
};
