// The page from which the member reaches another member ("<name>님께 연락하기"): the title bar,
// the owner's picture, name and friend relation on a light strip (with the ieum request button
// for a member who may be asked), and five action rows (guestbook writing, e-mail, text message,
// call, save to contacts), each a button with an icon and a caption; a disabled row takes no
// taps. Both the contact-a-friend screen and the blog owner's profile screen build it; each adds
// its own tab bar and opens its own screens for the guestbook, the contact form and the request.
#pragma once

#include "screens/common/MemberTabBar.h"

#include "platform/CString.h"

class CControlList;
class CIeumProfileResult;
class CScreen;
class IContactPageHost;

// The page's control ids; the action buttons' ids are the actions they give.
enum EContactPageId
{
    CONTACT_TITLE_BAR = 1,
    CONTACT_TAB_BAR = 2,
    CONTACT_NAME_LABEL = 3,
    CONTACT_RELATION_LABEL = 4,
    CONTACT_SCROLL_VIEW = 5,
    CONTACT_PANEL = 6,
    CONTACT_PICTURE = 7,
    CONTACT_ROW = 8,
    CONTACT_GUESTBOOK = 9,
    CONTACT_EMAIL = 10,
    CONTACT_MESSAGE = 11,
    CONTACT_CALL = 12,
    CONTACT_SAVE = 13,
    CONTACT_IEUM_REQUEST = 14,
};

// What the page shows, copied from the answers when it is built.
struct SContactPage
{
    CString name;               // the owner's profile name; the title ends in "님께 연락하기" after it
    CString relation;           // the friend relation's name
    CString pictureUrl;         // the owner's picture
    CString email;              // "비공개": the e-mail row is disabled
    CString cellphone;          // "비공개": the text message and call rows are disabled
    bool askable = false;       // the ieum request button is shown
    bool guestbookOpen = false; // the guestbook row is enabled
    int saveRowImage = 0;       // the save row's normal picture
};

// The name, relation, e-mail address, number and whether the owner may be asked for an ieum, from
// the friend profile; the picture, the guestbook and the save row's picture are the screen's.
SContactPage ReadContactProfile(const CIeumProfileResult& profile);

// Builds the page into the screen below a new title bar: everything but the tab bar. The title
// bar's back button goes back; an enabled row's e-mail, text message or call goes to the phone with
// the page's address or number; the guestbook, save and ieum request rows go to the host. The
// screen's earlier children and controls go first.
void BuildContactPage(CScreen& screen, CControlList& controls, const SContactPage& page,
                      IContactPageHost& host);

// The screen that shows the page: its tab bar's own tabs and what it opens from the rows.
class IContactPageHost : public IMemberTabHost
{
public:
    virtual void OpenGuestbookWriting() = 0;
    virtual void OpenContactSave() = 0;
    virtual void OpenIeumRequest() = 0;

protected:
    IContactPageHost() = default;
    ~IContactPageHost() = default;
};
