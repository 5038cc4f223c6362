// CAlbumLaunchScreen: where the photo-album launch begins and ends. The family's contacts
// application starts it to have the member choose a part of one of their photos; on the desktop
// the program's --album-launch option stands in for that application. It shows nothing of its own:
// it registers itself as the receiver of the launch's end (SPhotoSelectionReceiver) and opens the
// login form in the album launch mode, whose login leads on to the album entry screen.
//
// The launch ends when it comes back here: with the path of the part the photo detail view saved
// (an SPhotoPath, the file left for the caller), with the folder picker's cancel, with the login
// form left, or with nothing. The program then ends, as the launch it was started for is over.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "ui/Screen.h"

#include "platform/CString.h"

class CAlbumLaunchScreen : public CTypedScreen<CScreen, SAlbumLaunchOpening>
{
public:
    explicit CAlbumLaunchScreen(SAlbumLaunchOpening opening = {});
    ~CAlbumLaunchScreen() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // The saved part's path the launch ended with; empty when it ended without one.
    const CString& GetPickedPath() const { return m_pickedPath; }
    bool IsLaunchOver() const { return m_over; }

protected:
    // Opened: the login form of the launch over this screen. Back here: the launch is over.
    void OnOpening(const SAlbumLaunchOpening& opening) override;
    void OnShownAgain() override;

private:
    void EndLaunch();

    bool m_over = false;
    CString m_pickedPath;
};
