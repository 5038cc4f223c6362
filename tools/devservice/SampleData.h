// The sample data: a few members with home pages and blogs, friends in groups with birthdays
// and friend requests, guestbooks over three years with replies and secret entries, diary
// folders and entries with pictures, photo albums, blog menus, posts, comments and a blog
// guestbook. Everything is dated relative to `today`, so that a fresh data folder always has
// news of the last days; the same day gives the same data.
//
// Members and passwords (the login id is the e-mail form; README.md lists them):
//   minji@orivo.test / minji1234     김민지, home page and blog "aminji"
//   junho@orivo.test / junho1234     이준호, the blog "ajunho" is his main home
//   seoyeon@orivo.test / seoyeon1234 박서연, diary closed to others, birthday today
//   hyunwoo@orivo.test / hyunwoo1234 최현우, no picture, empty album
//   jiwoo@orivo.test / jiwoo1234     정지우
//   sora@orivo.test / sora1234       한소라, asks minji for a friend relation
//   bomil@orivo.test / bomil1234     a company account, refused at login ("BOMIL")
#pragma once

#include "Database.h"
#include "ServiceClock.h"

namespace devservice {

// Writes the sample data into the empty tables.
void WriteSampleData(CDatabase& db, const LocalTime& today);
// The blogs of the blog screens' states (BlogSamples.cpp).
void WriteBlogSamples(CDatabase& db, const LocalTime& today);
// Sora's blog for the blog write pickers and form (BlogWriteSamples.cpp), written by
// WriteSampleData.
void WriteBlogWriteSamples(CDatabase& db);
// The photo comments' samples (PhotoCommentSamples.cpp), written by WriteSampleData.
void WritePhotoCommentSamples(CDatabase& db, const LocalTime& today);

// The albums' own samples (AlbumSamples.cpp): closed and copied photos, an album that opens on a
// folder.
void WriteAlbumSamples(CDatabase& db, const LocalTime& today);
// The diary's comment-page samples (DiarySamples.cpp).
void WriteDiarySamples(CDatabase& db, const LocalTime& today);
// The blog guestbooks' samples (BlogGuestbookSamples.cpp).
void WriteBlogGuestbookSamples(CDatabase& db, const LocalTime& today);

// The blog comments' samples (BlogCommentSamples.cpp).
void WriteBlogCommentSamples(CDatabase& db, const LocalTime& today);
// The blog owner profile's samples (BlogProfileSamples.cpp), written by WriteSampleData.
void WriteBlogProfileSamples(CDatabase& db, const LocalTime& today);
// The blog photo list's samples (BlogPhotoSamples.cpp).
void WriteBlogPhotoSamples(CDatabase& db, const LocalTime& today);

} // namespace devservice
