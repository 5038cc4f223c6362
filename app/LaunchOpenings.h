// The openings of the screens a launch opens, read from the arguments the shell fills for a deep
// link, a notification line and the home factory (shell/LaunchArgs.h). The shell names why with
// its own kinds (shell/NavKinds.h); here each is given the opened screen's kind for it, once, and
// no screen reads a shell argument.
//
// An argument of another type, or none, names nothing: the opening is the screen's empty one,
// which it refuses (the blog home's opens the member's own blog). A shell kind the screen is not
// launched with gives no kind of the screen's, which it refuses as every kind it does not take.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"

#include <optional>

class CNavArg;

SHomeOpening LaunchedHomeOpening(const CNavArg* argument);
SGuestbookOpening LaunchedGuestbookOpening(const CNavArg* argument);
SBlogHomeOpening LaunchedBlogHomeOpening(const CNavArg* argument);
SBlogGuestbookOpening LaunchedBlogGuestbookOpening(const CNavArg* argument);
// The post a deep link or a notification names, or a comment reply's post, whose comments open in
// its place.
SBlogPostOpening LaunchedBlogPostOpening(const CNavArg* argument);
// The photo a notification line or a deep link names by id; none for an argument of another type
// or another kind, and the launch opens no photo.
std::optional<SPhotoItemOpening<EPhotoItemKind::ById>> LaunchedPhotoOpening(const CNavArg* argument);
SPhotoCommentsOpening LaunchedCommentsOpening(const CNavArg* argument);
// The diary list and the diary entry a notification line or a deep link names; none for an
// argument of another type, and the launch opens neither.
std::optional<SDiaryListOpening> LaunchedDiaryListOpening(const CNavArg* argument);
std::optional<SDiaryItemOpening> LaunchedDiaryItemOpening(const CNavArg* argument);
