// The shell's singletons at shutdown.
#pragma once

#include <functional>

// Ends the busy animation (it draws with the image store's pictures), then deletes the settings
// store, the cache queue, the image resource store, the busy indicator and the font table, in that
// order. afterEach, when given, is called after each deletion.
void DeleteShellSingletons(const std::function<void()>& afterEach = {});
