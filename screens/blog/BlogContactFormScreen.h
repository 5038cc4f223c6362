// CBlogContactFormScreen ("필로 콘택트 추가"): saves a blog's owner into the phone's contacts.
// Opened from the blog owner's profile with the owner's member id and blog id, it asks for the blog's profile
// and shows the name, mobile number, e-mail address, blog address and birthday, each with a check box; the
// title bar's right button writes the ticked values (the name always) as one contact, which needs a number,
// an address or the blog address ticked (the birthday alone is not enough). Every return to the screen asks
// again and builds the form anew.
#pragma once

#include "screens/common/ContactForm.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/BlogProfileRequest.h"

#include "platform/CString.h"

class CImageCheckBox;

// The blog whose owner the form saves.
struct SBlogContactFormOpening
{
    CString ownerHomeId{}; // the owner's member id, which the contact carries
    CString blogId{};
};

class CBlogContactFormScreen : public CTypedScreen<CScreen, SBlogContactFormOpening>
{
public:
    static const SContactFormLook kLook;

    explicit CBlogContactFormScreen(SBlogContactFormOpening opening);
    ~CBlogContactFormScreen() override;

    void Release() override;

    const CString& GetValue(CContactForm::ERow row) const { return m_form.GetValue(row); }
    // The row's check box, or null outside the rows or before the form is built.
    CImageCheckBox* GetCheckBox(int row) const;

protected:
    void OnOpening(const SBlogContactFormOpening& opening) override;
    void OnShownAgain() override;

private:
    void RequestBlogProfile();
    // The profile's answer: the form is built from it.
    void OnProfile();

    CBlogProfileRequest m_profileRequest;
    CControlList m_controls; // owned: every control the screen made
    CContactForm m_form{*this, kLook};
    // After the request: its destructor cancels a call still running.
    CScreenCalls<CBlogContactFormScreen> m_calls{*this};
};
