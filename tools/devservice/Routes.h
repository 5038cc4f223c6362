// The calls the stand-in answers, one group per part of the service. Each adds its routes to
// the router; ServiceServer.h runs them.
//
//   login.svc, update.svc, spam.svc, down/   LoginRoutes.cpp
//   vidiziv.azi (friends, news, main ids)    MemberRoutes.cpp
//   hmyd.svc: main page, guestbook, access   HomeRoutes.cpp
//   hmyd.svc: diary                          DiaryRoutes.cpp
//   hmyd.svc: photo albums                   AlbumRoutes.cpp
//   blog.svc                                 BlogRoutes.cpp
//   the two upload hosts                     UploadRoutes.cpp
//   the picture host                         PictureRoutes.cpp
#pragma once

#include <string_view>

#include "Router.h"

namespace devservice {

void AddLoginRoutes(CRouter& router);
void AddMemberRoutes(CRouter& router);
void AddHomeRoutes(CRouter& router);
void AddDiaryRoutes(CRouter& router);
void AddAlbumRoutes(CRouter& router);
void AddBlogRoutes(CRouter& router);
void AddUploadRoutes(CRouter& router);
void AddPictureRoutes(CRouter& router);
// Draws the picture of a drawn picture's file name ("<seed>_<width>x<height>.jpg") into the
// picture host's cache now, so that its first download is answered as fast as the later ones: a
// large picture takes longer to draw than a client waits for its answer on a busy machine. False
// for any other name.
bool DrawPictureAhead(std::string_view fileName);

// Adds a call of the service host that takes a member's key: add(method, pattern, handler).
struct MemberCallAdder
{
    CRouter& router;

    void operator()(const char* method, const char* pattern, RouteHandler handler) const;
};

// Every group above.
void AddServiceRoutes(CRouter& router);

} // namespace devservice
