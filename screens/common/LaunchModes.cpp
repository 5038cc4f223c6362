/*
 * Finds the launch settings of a mode by walking a constant table of mode ranges and returning a
 * copy of the row that matches. The table keeps no state, so a mode gives the same answer at every
 * call, and a mode outside the ranges gets a fallback row built on the spot.
 */
#include "screens/common/LaunchModes.h"

namespace {

constexpr LPCWSTR kUploadTool = u"W61ST10";
constexpr LPCWSTR kThisProgram = u"W61MO10";
constexpr LPCWSTR kContacts = u"W61PC10";
constexpr LPCWSTR kMusicPlayer = u"W61TP10";
constexpr LPCWSTR kVersion = u"1.1";
constexpr LPCWSTR kContactsVersion = u"1.1.1";

// Both ends belong to the range; a row for a single mode has them equal.
struct SModeRow
{
    int first;
    int last;
    SLaunchMode row;
};

// The ranges do not overlap, so the order of the rows does not matter; a new row must keep that,
// because the first match wins. Mode 108, for instance, lies in 107 to 109 and gets the contacts
// application with notice 105.
constexpr SModeRow kModes[] = {
    {0, 0, {105, kUploadTool, kVersion, EUpdateStep::VersionCheck, EAfterLogin::None}},
    {1, 1, {105, kThisProgram, kVersion, EUpdateStep::VersionCheck, EAfterLogin::None}},
    {2, 2, {105, kThisProgram, kVersion, EUpdateStep::Download, EAfterLogin::None}},
    {3, 3, {105, kUploadTool, kVersion, EUpdateStep::Download, EAfterLogin::None}},
    {4, 4, {105, kContacts, kContactsVersion, EUpdateStep::Download, EAfterLogin::None}},
    {105, 105, {103, kContacts, kContactsVersion, EUpdateStep::VersionCheck, EAfterLogin::ReplaceWithAlbum}},
    {106, 106, {101, kContacts, kContactsVersion, EUpdateStep::VersionCheck, EAfterLogin::BackWithImport}},
    {107, 109, {105, kContacts, kContactsVersion, EUpdateStep::VersionCheck, EAfterLogin::BackToStart}},
    {110, 110, {104, kUploadTool, kVersion, EUpdateStep::VersionCheck, EAfterLogin::BackToStart}},
    {111, 111, {105, kThisProgram, kVersion, EUpdateStep::VersionCheck, EAfterLogin::BackToStart}},
    {112, 112, {0, kThisProgram, kVersion, EUpdateStep::VersionCheck, EAfterLogin::ContinueLaunch}},
    {113, 113, {106, kMusicPlayer, kVersion, EUpdateStep::VersionCheck, EAfterLogin::BackToStart}},
};

} // namespace

SLaunchMode GetLaunchMode(int mode)
{
    for (const SModeRow& entry : kModes) {
        if (mode >= entry.first && mode <= entry.last) {
            return entry.row;
        }
    }
    // Any other mode: the login screen offers the notice of kind 105 and logs in like 111.
    return SLaunchMode{105, nullptr, nullptr, EUpdateStep::None, EAfterLogin::BackToStart};
}
