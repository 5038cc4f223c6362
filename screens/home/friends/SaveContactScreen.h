// CSaveContactScreen ("필로 콘택트 추가"): saves a friend into the phone's contacts for the family's
// contacts application. Opened for a friend's member id (from the friend list or the
// contact-a-friend screen), it asks the service for the friend's profile, shows the name, mobile
// number, e-mail address, home page address and birthday, each with a check box, and on the title
// bar's right button writes the ticked values (the name always) through CContactManager. After a
// save it offers to open the contacts application, then goes back.
//
// The profile comes through the program's one profile request (GetSharedProfileRequest); the
// request manager clears its last answer on every submit, and the screen copies the values it
// shows, so nothing of one friend reaches another.
#pragma once

#include "screens/common/ContactForm.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "platform/CString.h"

#include <array>

class CIeumProfileRequest;
class CIeumProfileResult;
class CImageCheckBox;

// The program's one friend-profile request, made on first use and kept until the program ends.
CIeumProfileRequest& GetSharedProfileRequest();

class CSaveContactScreen : public CTypedScreen<CScreen, SSaveContactOpening>
{
public:
    using ERow = CContactForm::ERow;
    static constexpr ERow ROW_NAME = CContactForm::ROW_NAME;
    static constexpr ERow ROW_PHONE = CContactForm::ROW_PHONE;
    static constexpr ERow ROW_EMAIL = CContactForm::ROW_EMAIL;
    static constexpr ERow ROW_HOME_PAGE = CContactForm::ROW_WEB_ADDRESS;
    static constexpr ERow ROW_BIRTHDAY = CContactForm::ROW_BIRTHDAY;
    static constexpr int ROW_COUNT = CContactForm::ROW_COUNT;

    static constexpr int kTitleBarId = CContactForm::kTitleBarId;
    static constexpr int kScrollViewId = CContactForm::kScrollViewId;
    static constexpr int kPanelId = CContactForm::kPanelId;
    static constexpr int kHeaderLabelId = CContactForm::kHeaderLabelId;
    static constexpr int kRowId = CContactForm::kRowId;
    static constexpr int kRowLabelId = CContactForm::kRowLabelId;
    static constexpr int kFirstCheckBoxId = CContactForm::kFirstCheckBoxId;

    explicit CSaveContactScreen(SSaveContactOpening opening);
    ~CSaveContactScreen() override;

    void Release() override;

    const CString& GetValue(ERow row) const { return m_form.GetValue(row); }
    CImageCheckBox* GetCheckBox(ERow row) const { return m_form.GetCheckBox(row); }

protected:
    void OnOpening(const SSaveContactOpening& opening) override;
    void OnShownAgain() override;

private:
    void LoadProfile();
    // The profile's answer: the form is built from it.
    void OnProfile(CIeumProfileRequest& request, EAnswerStep step);

    static const SContactFormLook kLook;

    CControlList m_controls; // owned: every control the screen made
    CString m_memberId;
    CContactForm m_form{*this, kLook};
    // Its destructor cancels a call still running.
    CScreenCalls<CSaveContactScreen> m_calls{*this};
};
