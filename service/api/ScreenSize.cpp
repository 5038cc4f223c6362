#include "service/api/ScreenSize.h"

#include "platform/Dc.h"

ScreenSize GetScreenSize()
{
    const CDC screen(CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr));
    return ScreenSize{GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
}
