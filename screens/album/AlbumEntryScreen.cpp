/*
 * Asks for the main id both on opening and when shown again, through the same request object. The
 * answer is matched against the rows of kMainIdAnswers, and the content row leads to OnMainId.
 * That stores the id in the settings and replaces this screen with the photo folder picker.
 */
#include "screens/album/AlbumEntryScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/LaunchAnswerRows.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/BusyIndicator.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"

namespace {

// The main id: the service's own refusals in its words, anything else the generic text; the
// opening ends and the screen below stays. The error answer is not looked into for a block.
constexpr SAnswerRow kMainIdAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    MakeLaunchFailureRow(ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503,
                         EBoxText::DescriptionFirst, kServiceUnavailableSpacedText),
    MakeLaunchFailureRow(ANSWER_FAILED, EBoxText::RowText, kServiceUnavailableSpacedText),
};

} // namespace

CPage* CreateAlbumEntryScreen(SAlbumEntryOpening opening)
{
    return new CAlbumEntryScreen(opening);
}

void CAlbumEntryScreen::Paint(CDC* /*dc*/, const RECT* /*clip*/, int /*x*/, int /*y*/)
{}

void CAlbumEntryScreen::OnOpening(const SAlbumEntryOpening& /*opening*/)
{
    OnShownAgain();
}

void CAlbumEntryScreen::OnShownAgain()
{
    m_calls.Submit(m_request, kMainIdAnswers, &CAlbumEntryScreen::OnMainId);
}

void CAlbumEntryScreen::OnAnswerArrived(CApiRequest& /*request*/)
{
    CBusyIndicator::GetInstance()->SetEnabled(0);
}

void CAlbumEntryScreen::OnMainId()
{
    CScreenManager* screens = GetScreenManager();
    screens->CompleteTransition();
    const CString mainId = m_request.GetMainId().main_id;
    if (CSettingsStore* settings = CSettingsStore::GetInstance()) {
        // A main id that is not a blog's clears the setting, so a blog id stored earlier does not
        // decide the choice below.
        settings->SetValue(kSettingMyBlogId, IsBlogId(mainId) ? mainId : CString());
    }
    // The choice follows the setting as read back, not the answer directly.
    const CString blogId = ReadSettingValue(kSettingMyBlogId);
    if (IsBlogId(blogId)) {
        screens->ReplaceTopScreen(
            NewScreen(SPhotoFolderPickerOpening{.source = ELaunchPhotoSource::Blog, .ownerId = blogId}),
            nullptr);
    } else {
        // The album's owner is the member id from the settings, not the main id just received.
        screens->ReplaceTopScreen(
            NewScreen(SPhotoFolderPickerOpening{.source = ELaunchPhotoSource::Album,
                                                .ownerId = ReadSettingValue(kSettingMyId)}),
            nullptr);
    }
}
