#include "gdi/Surface.h"
#include "platform/Types.h"
