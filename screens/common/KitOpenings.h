// The openings of the screens the kit opens itself: the start screen (the logout), the update
// screen (the upload tool's question), the about screen (the options menu), the service-blocked
// screen (every call's block notice), the news and the friend list (the member tab bar), a home
// page and a blog home (the main homes), and the guestbook, the diary list and the album list (the
// content screens' options menu). The kit may include no area, so these stay here; every other
// screen's opening is in its area's ...Openings.h. Each is made through the registry
// (ScreenFactory.h): NewScreen(SHomeOpening{...}).
#pragma once

#include "service/xml/IeumGroup.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <memory>

class CHomeMainResult;
class CNavArg;

// The start screen: whether it logs in with the stored key by itself (1) and the command line the
// program was started or handed with.
// The kit opens it itself: the logout (Logout.cpp).
struct SStartOpening
{
    int autoLogin = 0;
    CString commandLine{};
};
// The update check in a launch mode (LaunchModes.h), with the text the mode carries (the member id
// of the upload tool's question).
// The kit opens it itself: the upload tool's question (SnapUploadPrompt.cpp).
struct SUpdateOpening
{
    int launchMode = 0;
    CString text{};
};
// The about screen, with the program's application id.
// The kit opens it itself: the options menu (OptionsMenu.cpp).
struct SAboutOpening
{
    CString appId{};
};
// The service's block: the answer's block code and the address of its captcha picture.
// The kit opens it itself: every call's block notice (ScreenCalls.cpp).
struct SServiceBlockOpening
{
    CString blockCode{};
    CString imagePath{};
};
// Why the news screen opens: the news alone (a tab, the home factory, a launch), or as the
// program's landing after the start or a login, where nothing below it can be used, so that a
// failed opening still shows the screen with its bars.
enum class ENotificationKind : int
{
    News = 0,
    Landing = 111,
};
// The kit opens it itself: the member tab bar (MemberTabBar.cpp).
struct SNotificationOpening
{
    ENotificationKind kind = ENotificationKind::News;
};
// Whose home page and how it is left. For ById, FromContent, Return (shown again from the album
// screens), DiaryList, OwnWhenEmpty (no screen opens one yet) and FromContact an empty owner id
// means the member's own page (the blog's id when "TidBlogMe" is set); the others name the owner.
// FromIeumRequest is a requester's page, which leads back to the request; DeepLink (opened from
// outside the program) ends the program when left.
enum class EHomeKind : int
{
    FromIeumUpdates = 6,
    AsGiven = 10,
    FromIeumRequest = 11,
    ById = 12,
    FromContent = 13,
    Return = 16,
    DiaryList = 35,
    OwnWhenEmpty = 37,
    FromContact = 49,
    DeepLink = 92,
};
// The kit opens it itself: the main homes (MainHome.cpp).
struct SHomeOpening
{
    EHomeKind kind{};
    CString ownerId{};
};
// The friend list opened from the guestbook news's tab or a content screen's tab (a kind the list
// does not read: every tab opens it at its start).
enum class EIeumListKind : int
{
    FromGuestbookNews = 4,
    FromContent = 13,
};
// The friend list's group tab (0: "전체"), page and tab strip page (1: its first), and the groups the
// opener already knows (none: the list's answer brings them).
// The kit opens it itself: the member tab bar (MemberTabBar.cpp).
struct SIeumListOpening
{
    int group = 0;
    int page = 1;
    int firstStripPage = 1;
    CSimpleArray<CIeumGroup> groups{};
};
// Why a member's guestbook opens: a birthday, a visit, the new comments, the friends' updates, a
// year and a page of it, the owner's menu of the album screens and of the diary list, the form
// that goes back two screens, the contact screen. A birthday, the new comments, the friends'
// updates, the two-back form and the contact screen may ask for the writing form at once.
enum class EGuestbookKind : int
{
    Birthday = 3,
    Visit = 4,
    CommentNews = 5,
    FromIeumUpdates = 6,
    Page = 13,
    FromAlbum = 16,
    FromDiary = 28,
    WriteTwoBack = 36,
    FromContact = 49,
};
// A guestbook list's filter (the member's guestbook and a blog's alike).
enum class EGuestbookFilter : unsigned char
{
    OwnEntries = 0, // the entries the member wrote
    AllEntries = 1,
};
// Whose guestbook, and how it opens: the page's year and index (a Page only), the writing form at
// once, the opener's home page data when it has them, the list's filter and the delete mode.
// The kit opens it itself: the content screens' options menu (ContentScreen.cpp).
struct SGuestbookOpening
{
    EGuestbookKind kind = EGuestbookKind::Visit;
    CString ownerId{};
    CString ownerName{}; // may be empty
    int year = 0;        // 0: the current year
    int page = 0;        // 0-based
    bool writeAtOnce = false;
    std::shared_ptr<const CHomeMainResult> homeData{};
    EGuestbookFilter mode = EGuestbookFilter::AllEntries;
    bool deleteMode = false;
};
// Why the diary list opens: the friends' updates, a notification or a deep link (Launched) and an
// entry's note show the entry named alone; by id from a home page, from a content screen's menu,
// from the contact screen; from the album screens (its back button goes back without an
// argument); its first page (also the list handed back to by a list above it), a page chosen in
// its navigator, back from a written entry; a folder chosen (on the folder screen, or the whole
// folder of an entry shown alone: its first page without the folders asked for again); the delete
// list.
enum class EDiaryListKind : int
{
    FromIeumUpdates = 6,
    ById = 12,
    FromContent = 13,
    FromAlbum = 16,
    FirstPage = 28,
    Page = 29,
    Written = 31,
    EntryNote = 32,
    FolderChosen = 33,
    DeleteList = 34,
    Launched = 35,
    FromContact = 49,
};
// The diary list's mode: the list, or the delete list with a check box on each entry.
enum class EDiaryListMode : unsigned char
{
    List = 0,
    Delete = 1,
};
// Whose diary and how it opens: the mode, the folder (empty: every folder) and its name (empty:
// "전체보기"), the entry shown alone and the page (Page only).
// The kit opens it itself: the content screens' options menu (ContentScreen.cpp).
struct SDiaryListOpening
{
    EDiaryListKind kind = EDiaryListKind::ById;
    EDiaryListMode mode = EDiaryListMode::List;
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString folderName{};
    CString itemNo{};
    int page = 1; // 1-based
};
// Why the album list opens: a member's album by id (the home page; its back button turns to the
// first page, then goes back to the home page), from a content screen's menu (back to the
// guestbook), another page of the list, a folder of it, the photo item's album tab, the upload
// screen, a folder whose name stays, the diary list's menu (back to the diary) and the contact
// screen (every folder).
enum class EAlbumListKind : int
{
    ById = 12,
    FromContent = 13,
    FromAlbumList = 16,
    Folder = 17,
    FromPhoto = 18,
    FromUpload = 20,
    FolderKeptName = 21,
    FromDiary = 28,
    FromContact = 49,
};
// Whose album and what of it: the folder (empty: the album's folders are asked for and one chosen),
// its name, and the page.
// The kit opens it itself: the content screens' options menu (ContentScreen.cpp).
struct SAlbumListOpening
{
    EAlbumListKind kind = EAlbumListKind::FromContent;
    CString ownerId{};
    CString ownerName{};
    CString folderNo{};
    CString folderName{};
    int page = 0; // 1-based; 0 the first
};
// Why the blog home opens: from a main-id answer or an owner's page by id, from the content
// screens, by blog id (a deep link, the blog menus, the member's own blog), shown again from a
// post's comments. An empty owner id means the member's own blog ("TidBlogMe"); the owner's name,
// where the opener knows it, stands until the blog's answer names the owner.
enum class EBlogHomeKind : int
{
    ById = 12,
    FromContent = 13,
    Blog = 54,
    FromComments = 66,
};
// The kit opens it itself: the main homes (MainHome.cpp).
struct SBlogHomeOpening
{
    EBlogHomeKind kind = EBlogHomeKind::Blog;
    CString ownerId{};
    CString ownerName{};
    int backValue = 0; // the opener's number, kept by the blog home (the news's page)
};
