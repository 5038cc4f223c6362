// The openings of the home area's screens that other areas open (the kit's own are in
// screens/common/KitOpenings.h): the contact-a-friend screen, the home choice, the save-to-contacts
// screen, the friend request screens and the photo-album launch. Each is made through the registry
// (screens/common/ScreenFactory.h): NewScreen(SContactFriendOpening{...}).
#pragma once

#include "screens/common/TypedOpening.h"
#include "screens/home/login/LoginData.h"

#include "platform/CString.h"

#include <memory>
#include <optional>

class CHomeMainResult;
struct SLoginResult;
struct SNewBlock;
struct SUpgradeDeclined;

// The owner of a home page reached from the home page or the guestbook, with the opener's home
// page data (null when it gave none).
enum class EContactFriendKind : int
{
    ById = 12,
    FromGuestbook = 50,
};
struct SContactFriendOpening
{
    EContactFriendKind kind{};
    CString ownerId{};
    std::shared_ptr<const CHomeMainResult> homeData{};
};
// A person whose main home is not the page a comment of the news belongs to: the person, the
// board's label, and which of the person's homes is the main one.
enum class EMainHome : unsigned char
{
    HomePage,
    Blog,
};
struct SHomeChoiceOpening
{
    CString personId{};
    CString personName{};
    CString boardLabel{};
    EMainHome mainHome = EMainHome::HomePage;
};
// A friend saved into the phone's contacts, from the friend list or the contact-a-friend screen:
// the friend's member id.
enum class ESaveContactKind : int
{
    FromFriendList = 37,
    FromContactScreen = 41,
};
struct SSaveContactOpening
{
    ESaveContactKind kind{};
    CString memberId{};
};
// One friend request that another member sent to the signed-in member, as the notification list
// gives it: who asks, the names each of the two would carry, the message, and whether it asks for
// a new relation or new names for an existing one (flag 1 or 3).
struct SIeumRequestOpening
{
    CString requesterId;       // contact_from_id
    CString requesterName;     // contact_from_name
    CString ownName;           // contact_to_name
    CString requesterIeumName; // contact_from_relationname
    CString ownIeumName;       // contact_to_relationname
    int flag = 0;              // contact_flag
    CString message;           // contact_comment

    // A change of the names of an existing relation rather than a new one.
    bool IsChange() const { return flag == 1 || flag == 3; }
};
// The friend request send screen: the member asked, and on its confirm page the names and the
// message entered on the entry page.
enum class ESendPage : unsigned char
{
    Entry,
    Confirm,
};
struct SIeumSendOpening
{
    CString targetId{};
    CString targetName{};
    ESendPage page = ESendPage::Entry;
    CString relationTo{};   // the name for the member asked ("relation_to")
    CString relationFrom{}; // the name for oneself ("relation_from")
    CString message{};      // "content"
};
// Where the photo-album launch begins and ends (the contacts application's part on the desktop):
// it opens the login form of the album launch and takes the launch's end (kPhotoSelectionReceiverId).
struct SAlbumLaunchOpening
{};
// The captcha of the service's block: the block code and the address of its picture. A wrong
// answer that brings a new picture hands back the new block (SNewBlock, gate/CaptchaScreen.h).
struct SCaptchaOpening
{
    CString blockCode{};
    CString imagePath{};

    using TResults = SResultList<SNewBlock>;
};
// The captcha answered: the block is lifted.
struct SBlockReleasedOpening
{};
// The login form of a launch mode (LaunchModes.h); every launch opens it as its first screen,
// without the back button. In the contacts application's modes it hands back how the member left
// it (SLoginResult, login/LoginResult.h), itself or from the login progress over it.
struct SLoginOpening
{
    int launchMode = 0;
    bool backButtonShown = false;

    using TResults = SResultList<SLoginResult>;
};
// The login of what the member typed into the form, in the form's launch mode: in the contacts
// application's import it hands back how the member left it, past the form.
struct SLoginProgressOpening
{
    int launchMode = 0;
    CLoginData login{};

    using TResults = SResultList<SLoginResult>;
};
// The update check before the login, with what the member typed into the form (the check after a
// stored-key login is the kit's SUpdateOpening). In the contacts application's import the member's
// declining the upgrade is handed back (SUpgradeDeclined, login/UpdateResult.h), and the login
// progress that takes its place hands back how the member left it.
struct SUpdateBeforeLoginOpening
{
    int launchMode = 0;
    CLoginData login{};

    using TResults = SResultList<SUpgradeDeclined, SLoginResult>;
};
// The network notice after the login: without login data the member is logged in by the stored
// key and the screen ends by letting the launch go on; with them it goes on to their login.
struct SMobileAuthOpening
{
    int launchMode = 0;
    std::optional<CLoginData> login{};
};
