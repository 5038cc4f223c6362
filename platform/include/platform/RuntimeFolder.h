// The folder where the copies of the program running for this user meet: each copy publishes
// its top-level windows there, so that FindWindowW in another copy finds them.
//
// The base is $ORIVO_RUNTIME_DIR when set, else $XDG_RUNTIME_DIR/mobileorivo, else
// /tmp/mobileorivo-<uid>; below it each device root has a folder of its own, so copies started
// for different device roots are different phones and never see each other's windows. Both are
// made private to the user on first use, and go when the last copy that used them ends.
#pragma once

#include <string>

namespace platform {

// Overrides the base for this process; an empty path goes back to the default.
void SetRuntimeFolder(const std::string& path);
// The folder of this device, made when missing; empty when it cannot be made private to the user.
std::string GetRuntimeFolder();
// Removes the folders this process used (the folders of its device roots, the base) that are
// empty now: a copy that ends leaves nothing behind, while the files of other copies keep the
// folders they are in.
void RemoveUsedRuntimeFolders();

} // namespace platform
