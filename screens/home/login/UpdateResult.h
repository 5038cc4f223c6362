// SUpgradeDeclined: what the update check hands back to the login screen when the member declined
// the upgrade in the import flow: the login screen skips the version check at its next submit.
#pragma once

struct SUpgradeDeclined
{};
