// The form that saves another member into the phone's contacts for the family's contacts
// application ("필로 콘택트 추가"): the name on its cell beside the form's words, then the name,
// the mobile number, the e-mail address, a web address and the birthday, each with a check box
// (hidden for an empty or private value). The title bar's right button writes the name and the
// ticked values as one new contact through CContactManager, then offers to open the contacts
// application, after which the form goes back.
//
// The friend's save-to-contacts screen and the blog contact form each embed one, fill its values
// from their own profile answer and describe their differences as data (SContactFormLook).
// A contact is written once: taps on save after a saved contact change nothing until the form
// is built anew.
#pragma once

#include "screens/common/ScreenBox.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"

#include <array>

class CContactData;
class CControlList;
class CImageCheckBox;
class CScreen;
class CScrollView;
class CVerticalPanel;

struct SContactFormLook
{
    const char16_t* headerText;  // beside the name cell
    const char16_t* rowNames[5]; // the captions, in row order
    const char16_t* savedTitle;  // of the question after a save
    int checkedPressedImage;     // the check box's picture pressed while ticked (0: none)
    bool wakeRunningContacts;    // Yes wakes a running contacts application rather than start one
    bool birthdayIsAWay;         // a ticked birthday alone is enough to save
    bool rowButtons = false;     // each row starts with an image-less button under its caption
};

class CContactForm
{
public:
    enum ERow
    {
        ROW_NAME,
        ROW_PHONE,
        ROW_EMAIL,
        ROW_WEB_ADDRESS,
        ROW_BIRTHDAY,
        ROW_COUNT
    };

    static constexpr int kTitleBarId = 1;
    static constexpr int kScrollViewId = 3;
    static constexpr int kPanelId = 4;
    static constexpr int kHeaderLabelId = 5;
    static constexpr int kRowId = 7;
    static constexpr int kRowButtonId = 8;
    static constexpr int kRowLabelId = 9;
    static constexpr int kFirstCheckBoxId = 300;

    CContactForm(CScreen& screen, const SContactFormLook& look);
    CContactForm(const CContactForm&) = delete;
    CContactForm& operator=(const CContactForm&) = delete;

    // The values in row order and the member id the contact carries, before Build.
    void SetValues(const std::array<CString, ROW_COUNT>& values, const CString& memberId);
    // Builds the form into the screen (its earlier children and controls go first).
    void Build(CControlList& controls);
    // The screen dropped its controls.
    void Forget();

    const CString& GetValue(ERow row) const { return m_values[row]; }
    CImageCheckBox* GetCheckBox(ERow row) const { return m_checkBoxes[row]; }

private:
    CVerticalPanel* BuildScrollPanel(CControlList& controls);
    void AddHeader(CControlList& controls, CVerticalPanel* panel);
    void AddRow(CControlList& controls, CVerticalPanel* panel, ERow row);
    bool IsTicked(ERow row) const;
    // The contact of the ticked values; false when no way of reaching the member is ticked (a
    // number, an address, a web address, and the birthday where the look says so).
    bool FillContact(CContactData& contact) const;
    // The title bar's buttons: the left goes back, the right saves.
    void Save();
    // "예" to the question after the save: the contacts application, woken or started; either
    // answer goes back.
    void OnSavedAnswer(EBoxAnswer answer);

    CScreen& m_screen;              // not owned: the screen that embeds the form
    const SContactFormLook& m_look; // not owned: the screen's constant
    std::array<CString, ROW_COUNT> m_values;
    std::array<CImageCheckBox*, ROW_COUNT> m_checkBoxes{}; // not owned: in the screen's control list
    CTitleBar* m_titleBar = nullptr;                       // not owned: in the screen's control list
    CString m_memberId;
    bool m_saved = false; // the contact was written since the form was built
    CScreenBox m_box;
};
