#include "screens/common/LaterScreens.h"

#include "screens/common/PlaceholderScreen.h"

namespace {

struct SLaterScreen
{
    ELaterScreen screen;
    const char16_t* className;
    const char16_t* title;
};

constexpr SLaterScreen kLaterScreens[] = {
    {ELaterScreen::AlbumEntry, u"CAlbumEntryScreen", u"사진첩"},
    {ELaterScreen::BlogHome, u"CBlogHomeScreen", u"블로그"},
    {ELaterScreen::PhotoItem, u"CPhotoItemScreen", u"사진"},
    {ELaterScreen::DiaryList, u"CDiaryListScreen", u"다이어리"},
    {ELaterScreen::BlogPost, u"CBlogPostScreen", u"블로그 글"},
    {ELaterScreen::PhotoComments, u"CPhotoCommentsScreen", u"사진 댓글"},
    {ELaterScreen::DiaryItem, u"CDiaryItemScreen", u"다이어리"},
    {ELaterScreen::BlogGuestbook, u"CBlogGuestbookScreen", u"블로그 방명록"},
    {ELaterScreen::Guestbook, u"CGuestbookScreen", u"방명록"},
    {ELaterScreen::PhotoDetail, u"CPhotoDetailScreen", u"폰 앨범"},
    {ELaterScreen::AlbumList, u"CAlbumListScreen", u"사진첩"},
};

const SLaterScreen& Find(ELaterScreen screen)
{
    for (const SLaterScreen& entry : kLaterScreens) {
        if (entry.screen == screen) {
            return entry;
        }
    }
    return kLaterScreens[0];
}

} // namespace

CPage* NewLaterScreen(ELaterScreen screen)
{
    const SLaterScreen& entry = Find(screen);
    return new CPlaceholderScreen(entry.className, entry.title);
}

const char16_t* GetLaterScreenClass(ELaterScreen screen)
{
    return Find(screen).className;
}
