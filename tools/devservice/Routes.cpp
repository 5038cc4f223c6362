#include "Routes.h"

namespace devservice {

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
