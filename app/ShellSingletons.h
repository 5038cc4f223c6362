// The shell's singletons at shutdown.
#pragma once

#include <functional>

// Ends the busy animation (it draws with the image store's pictures), then deletes the picture
// download pool, the settings store, the cache queue, the image resource store, the busy indicator, the font
// table and the notification launcher, in that order. afterEach, when given, is called after each deletion.
void DeleteShellSingletons(const std::function<void()>& afterEach = {});
