// The folder where the copies of the program running for this user meet: each copy publishes
// its top-level windows there, so that FindWindowW in another copy finds them.
//
// $ORIVO_RUNTIME_DIR when set, else $XDG_RUNTIME_DIR/mobileorivo, else /tmp/mobileorivo-<uid>;
// made private to the user on first use. Copies started for different device roots should be
// given different folders (tests give every process its own).
#pragma once

#include <string>

namespace platform {

// Overrides the folder for this process; an empty path goes back to the default.
void SetRuntimeFolder(const std::string& path);
// The folder, made when missing; empty when it cannot be made private to the user.
std::string GetRuntimeFolder();

} // namespace platform
