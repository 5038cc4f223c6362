// The shell's singletons at shutdown.
#pragma once

#include <functional>

// Ends the busy animation (it draws with the image store's pictures) and the call of the shared
// request manager, then deletes the thumbnail decoder, the picture download pool, the settings
// store, the cache queue, the image resource store, the busy indicator, the font table and the
// notification launcher, in that order; each that has a thread ends it first. afterEach, when
// given, is called after each deletion. Nothing happens for one that is gone already.
void DeleteShellSingletons(const std::function<void()>& afterEach = {});
