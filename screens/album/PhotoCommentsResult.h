// What the photo comments hand back (SPhotoCommentsOpening, AlbumOpenings.h): the photo they
// showed (SPhotoBackResult, its list's page the comments' page shown, the list's other fields as
// they are by default), as left or as after deletions.
#pragma once

#include "screens/common/PhotoBackResult.h"

// The member left the comments, or they had nothing to show: to the screen that opened them.
struct SPhotoCommentsLeft
{
    SPhotoBackResult photo;
};
// The delete mode is done: to the comments below it, which show their page again, or, its page
// emptied on the first page, past them to the photo.
struct SPhotoCommentsDeleted
{
    SPhotoBackResult photo;
};
