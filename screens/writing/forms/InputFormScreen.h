// CInputFormScreen: what the text and line input screens share: a white page with ruled lines
// under a title bar (cancel on the left, done on the right), an optional secret check box
// ("   비밀로 하기") or frequent-address button ("상용주소"), and the result handed back to the
// opening screen with CScreenManager::GoBack when the member leaves with either title-bar button.
// Confirming an empty text is refused with a notice while a text is required. The
// frequent-address button opens the frequent-address picker; the address picked there becomes
// the field's text when the screen is set up again.
#pragma once

#include "screens/common/ScreenResults.h"
#include "screens/writing/forms/InputResult.h"

#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextButton.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"

class CEditField;
class CIntStringPair;
class CImage;
class CImageCheckBox;
struct CImagePair;

class CInputFormScreen : public CScreen
{
public:
    static constexpr int kTitleBarId = 3;
    static constexpr int kAddressButtonId = 4;
    static constexpr int kSecretCaptionId = 5;
    static constexpr int kSecretCheckBoxId = 6;
    static constexpr int kEditFieldId = 2;
    static constexpr int kRuledLineImage = 1009;
    static constexpr int kRuledLineCount = 10;

    // caller: the opening screen (not owned); null makes the title bar's buttons do nothing.
    CInputFormScreen(CScreen* caller, LPCWSTR title, int singleLine, int inputMode, LPCWSTR initialText,
                     int secretOption, int textRequired);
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

    const CInputResult& GetResult() const { return m_result; }
    CImageCheckBox* GetSecretCheckBox() const { return m_checkBox; }

protected:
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
    // The first steps of every set-up (OnArgs): an address picked in the frequent-address picker
    // taken as the text to put into the field, a new title bar with the title, this left pair and
    // the done button, added as a child, and the option row made: the frequent-address button or
    // the secret caption with its check box.
    void SetUpTitleAndOptions(CNavArg* argument, const CImagePair* left);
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
    int m_inputMode = 0;
    int m_editInputMode = 0;
    int m_singleLine = 0;
    CString m_title;
    CScreen* m_caller = nullptr; // not owned: the screen that opened this one
    CTextStyle m_optionStyle;
    CTextButton m_optionButton;
    CControlList m_ownedControls; // owned: the title bars (and scroll view) made here
    CString m_initialText;
    int m_secretOption = 0;
    int m_addressOption = 0;
    CScreenResults m_results;
    CInputResult m_result;
    CImageCheckBox* m_checkBox = nullptr; // owned; null while there is no secret option
    int m_textRequired = 0;
    CEditField* m_editField = nullptr; // not owned: the derived screen's member field
    // The text input screen hides the input panel before it goes back or opens the picker.
    bool m_hidesPanelBeforeLeaving = true;
    // The line input screen hands the picker the field's text only up to its first "@".
    bool m_cutsAddressAtSign = false;

private:
    void AddTitleBar(const CImagePair* left);
    // Either button hands the field's text back (left cancelled, right confirmed), unless a
    // required text is missing or there is no caller.
    void OnTitleCommand(ETitleBarCode code);
    // Back from the frequent-address picker: a picked address becomes the text put into the
    // field; the picker left with its back button changes nothing.
    void TakeAddressResult(const CIntStringPair& picked);
    // The option button with its caption and id, in the option row.
    void PlaceOptionButton(int id, const WCHAR* caption);
    // The secret caption button and a new check box (an older one is released and deleted).
    void CreateSecretOption();
    void OpenAddressPicker();
};
