#include "screens/common/ScreenCalls.h"
#include "screens/writing/forms/FolderList.h"
#include "screens/home/page/HomeScreen.h"
#include "screens/home/OpeningsTable.h"
