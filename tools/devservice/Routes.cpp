#include "Routes.h"

#include <utility>

namespace devservice {

void MemberCallAdder::operator()(const char* method, const char* pattern, RouteHandler handler) const
{
    router.Add(HostKind::Service, method, pattern, Access::Member, std::move(handler));
}

void AddServiceRoutes(CRouter& router)
{
    AddLoginRoutes(router);
    AddMemberRoutes(router);
    AddHomeRoutes(router);
    AddDiaryRoutes(router);
    AddAlbumRoutes(router);
    AddBlogRoutes(router);
    AddUploadRoutes(router);
    // Last: the picture host takes every other path of its own.
    AddPictureRoutes(router);
}

} // namespace devservice
