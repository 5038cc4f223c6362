// CPoomContacts: the phone's contacts through Pocket Outlook. It logs on at the first add or
// update and stays logged on until Close.
//
// A new contact gets the form's name, numbers (hyphens removed, white space trimmed), e-mail
// addresses, home page, birthday and further texts as one property list; an update writes every
// property the forms know, empty where the data has nothing, so that cleared values are cleared
// in the phone too.
#pragma once

#include "platform/ComPtr.h"
#include "platform/PocketOutlook.h"
#include "shell/ContactData.h"
#include "ui/UiObject.h"

class CPoomContacts : public CUiObject
{
public:
    // At most this many numbers and addresses go into a contact.
    static constexpr int kMaxPhoneNumbers = 5;
    static constexpr int kMaxEmails = 3;
    static constexpr int kMaxProperties = 25;

    CPoomContacts() = default;
    ~CPoomContacts() override { Close(); }

    // The object id of the new contact (also stored in the data, whose numbers are cleaned), or
    // 0 on failure.
    int AddContact(CContactData& data);
    // False when the contact cannot be found or any part of the update fails.
    bool UpdateContact(const CContactData& data);
    // Releases the interfaces and logs off.
    void Close();

private:
    bool Logon();
    // The contact's picture from the temporary picture file, or emptied.
    bool SetPicture(int objectId);
    bool ClearPicture(int objectId);
    // Saves the data's picture into the temporary picture file and then into the contact.
    bool StorePicture(const CContactData& data, int objectId);

    HWND m_logonWindow = nullptr; // not owned; never set
    CComPtr<IPOutlookApp2> m_application;
    CComPtr<IFolder> m_contactsFolder;
    bool m_loggedOn = false;
    bool m_comStarted = false;
};
