// CSaveContactScreen ("필로 콘택트 추가"): saves a friend into the phone's contacts for the family's
// contacts application. Opened with a CContactSaveArg (kind 37 from the friend list, 41 from the
// contact-a-friend screen), it asks the service for the friend's profile, shows the name, mobile
// number, e-mail address, home page address and birthday, each with a check box, and on the title
// bar's right button writes the ticked values (the name always) through CContactManager. After a
// save it offers to open the contacts application, then goes back.
//
// The profile comes through the program's one profile request (GetSharedProfileRequest); the
// request manager clears its last answer on every submit, and the screen copies the values it
// shows, so nothing of one friend reaches another.
#pragma once

#include "screens/common/LiveLink.h"
#include "screens/common/ScreenCalls.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "platform/CString.h"

#include <array>

class CContactData;
class CIeumProfileRequest;
class CIeumProfileResult;
class CImageCheckBox;
class CScrollView;
class CTitleBar;
class CVerticalPanel;

// The program's one friend-profile request, made on first use and kept until the program ends.
CIeumProfileRequest& GetSharedProfileRequest();

class CSaveContactScreen : public CScreen, public IAnswerReceiver
{
public:
    enum ERow
    {
        ROW_NAME,
        ROW_PHONE,
        ROW_EMAIL,
        ROW_HOME_PAGE,
        ROW_BIRTHDAY,
        ROW_COUNT
    };

    static constexpr int kTitleBarId = 1;
    static constexpr int kScrollViewId = 3;
    static constexpr int kPanelId = 4;
    static constexpr int kHeaderLabelId = 5;
    static constexpr int kRowId = 7;
    static constexpr int kRowLabelId = 9;
    static constexpr int kFirstCheckBoxId = 300;

    CSaveContactScreen();
    ~CSaveContactScreen() override;

    void Release() override;
    // The title bar: the left button goes back, the right one saves.
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Takes the friend's member id from a CContactSaveArg and asks for the profile; without a
    // member id the opening ends at once.
    void OnArgs(CNavArg* argument) override;

    const CString& GetValue(ERow row) const { return m_values[row]; }
    CImageCheckBox* GetCheckBox(ERow row) const { return m_checkBoxes[row]; }

private:
    void LoadProfile();
    // The profile's answer: the page is built from it.
    void OnAnswer(CApiRequest& request, EAnswerStep step) override;
    void TakeProfile(const CIeumProfileResult& profile);
    void BuildPage();
    CVerticalPanel* BuildScrollPanel();
    void AddHeader(CVerticalPanel* panel);
    void AddRow(CVerticalPanel* panel, ERow row);
    bool IsTicked(ERow row) const;
    // The contact of the ticked values; false when neither a number, an address, a home page nor
    // a birthday is ticked.
    bool FillContact(CContactData& contact) const;
    void SaveContact();
    static void OnSavedAnswer(int result, void* link);

    std::array<CString, ROW_COUNT> m_values;
    std::array<CImageCheckBox*, ROW_COUNT> m_checkBoxes{}; // not owned: in m_controls
    CControlList m_controls;                               // owned: every control the screen made
    CTitleBar* m_titleBar = nullptr;                       // not owned: in m_controls
    CScrollView* m_scrollView = nullptr;                   // not owned: in m_controls
    CString m_memberId;
    CLiveLink m_link{this};
    // Its destructor cancels a call still running.
    CScreenCalls m_calls{*this};
};
