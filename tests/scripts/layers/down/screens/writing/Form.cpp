#include "screens/common/ScreenCalls.h"
#include "screens/home/news/GuestbookNewsArg.h"
