#include "screens/writing/forms/InputResult.h"
#include "screens/album/AlbumListScreen.h"
