// CAlbumEntryScreen: the first screen of the photo-album launch, after its login. It shows nothing
// of its own: it asks the service for the member's main id and puts the photo folder picker in its
// place, on the member's blog menus when the main id is a blog's, else on the folders of the
// member's home-page album. A failed call ends in a notice and leaves the member where they were.
//
// "TidBlogMe" keeps the main id when it names a blog and is emptied otherwise: the settings are
// shared with the family's programs, and a member id there would send every blog button of this
// program to a blog that does not exist.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/Screen.h"

#include "service/api/MainIdRequest.h"

class CAlbumEntryScreen : public CTypedScreen<CScreen, SAlbumEntryOpening>, public IAnswerReceiver
{
public:
    explicit CAlbumEntryScreen(SAlbumEntryOpening opening) : CTypedScreen(opening) {}
    ~CAlbumEntryScreen() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnMainId();
    void OnAnswerArrived(CApiRequest& request) override;

protected:
    void OnOpening(const SAlbumEntryOpening& opening) override;
    void OnShownAgain() override;

private:
    CMainIdRequest m_request;
    // After the request: its destructor cancels a call still under way.
    CScreenCalls<CAlbumEntryScreen> m_calls{*this, *this};
};
