// CComboButton: a text button that shows the chosen item and, when clicked, opens a copy of its
// list of choices as an overlay right under itself, as wide as the button. A choice made there
// becomes the caption and goes to the owner's m_clicked (the owner reads m_selectedIndex).
#pragma once

#include "ui/PopupList.h"
#include "ui/TextButton.h"

class CComboButton : public CTextButton
{
public:
    static constexpr int kListInitialHeight = 30;
    static constexpr int kCaptionLeftInset = 5;
    static constexpr int kCaptionRightInset = 55;
    static constexpr COLORREF kCaptionColor = 0x575655;

    CComboButton() = default;
    ~CComboButton() override = default;

    // The caption area, font 24 and the caption style.
    bool OnCreate() override;
    // Opens a copy of the list under the button.
    void OnClick() override;

    void SetImages(CImage* normal, CImage* pressed, CImage* rowNormal, CImage* rowPressed);
    void SetListItemSize(int width, int height);
    // Kept with the button; the caption is drawn in the style made at creation.
    void SetFont(HFONT font, COLORREF color, UINT format);
    // The list rows' font and format (the colour is not used).
    void SetListFont(HFONT font, COLORREF color, UINT format);
    void AddItem(LPCTSTR text);
    // Shows the item's text without telling anyone.
    void SetCurrentItem(int index);
    // Shows the item's text and tells the owner (or the parent).
    void SelectItem(int index);

    // The list's callback: the user is the combo button.
    static void OnComboListChosen(int index, void* user);

    CTextStyle m_fontStyle;     // set by SetFont, not used for drawing
    HFONT m_keptFont = nullptr; // not owned; set by SetFont, not used for drawing
    int m_selectedIndex = -1;
    CString m_currentText;
    RECT m_captionInset{}; // written by owners, used when m_useCaptionInset is set
    int m_useCaptionInset = 0;
    CPopupList m_listTemplate; // never shown: each click opens a copy
};
