#include "service/api/ScreenSize.h"

// The device's portrait screen. To be read with GetDeviceCaps (HORZRES, VERTRES) on the
// screen's device context once the platform's GDI is in place.
ScreenSize GetScreenSize()
{
    return ScreenSize{480, 800};
}
