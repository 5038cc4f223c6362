// CBlogPostScreen: one blog post, on the content frame (the blog's owner, the screen's boxes)
// with a bar of its own instead of the member tabs: its title, its date, its body with the
// pictures it embeds, a notice when a video is attached, the source line of a copied post, the
// comment badge, and a bottom bar to the previous post, the post list and the next post. The
// blog's owner deletes the post from the title bar. The badge opens the comments, or the writing
// of the first comment; a picture opens the blog photo viewer.
//
// Opened with the post; to write, it opens the blog write screen at once and leaves when that is
// left; for a comment notice it goes on to the post's comments without showing itself. Given a
// post back (the post written, the viewer's post) it shows that post; shown again with
// nothing, it loads the post anew. Every answer is handled on the UI thread.
//
// The post shows as soon as it has arrived; its pictures follow one after the other with the
// member's key, without the busy indicator, each taken in by a control timer and laid into the
// body at its place (what stands under it moves down). A picture that fails stays out; one that
// hangs holds nothing but its own call, which the member leaving or making another call drops.
#pragma once

#include "screens/blog/BlogOpenings.h"
#include "screens/common/ContentScreen.h"
#include "screens/common/LoopStep.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "shell/PictureMarkup.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogPostDeleteRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/DownloadRequest.h"

#include "platform/CString.h"

#include <memory>
#include <utility>
#include <vector>

class CImage;
class CInputResult;
class CVerticalPanel;
struct SBlogPhotoPost;
enum class EBlogCommentsKind : int;

// A post, or a comment notice's post.
using TBlogPostOpening = std::variant<SBlogPostOpening, SBlogCommentNoticeOpening>;

class CBlogPostScreen : public CTypedScreen<CContentScreen, TBlogPostOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_SCROLL_VIEW = 4,
        ID_PANEL = 5,
        ID_BADGE = 7,
        ID_BOTTOM_BAR = 14,
        ID_FIRST_PICTURE = 100, // the pictures: 100 + their place among the body's pictures
        ID_EMPTY_BODY = 101,
    };
    static constexpr int kMaxPictureWidth = 400;

    explicit CBlogPostScreen(SBlogPostOpening opening);
    explicit CBlogPostScreen(SBlogCommentNoticeOpening opening);
    ~CBlogPostScreen() override;

    void Release() override;
    void OnTimer(UINT id) override;

    // "   YYYY-MM-DD 오전|오후 H:MM" of a "YYYY-MM-DD HH:MM:SS" write date.
    static CString FormatDateLine(const CString& writeDate);

    const CString& GetPostNo() const { return m_postNo; }
    // The post is on the member's own blog: its owner deletes it.
    bool IsOwnBlog() const;
    int GetPictureCount() const { return static_cast<int>(m_pictureUrls.size()); }
    // The shown post's pictures are still coming in (not all asked for and answered, none dropped).
    bool HasPicturesToCome() const { return m_picturesComing; }

protected:
    void OnOpening(const TBlogPostOpening& opening) override;
    // Shown again: with the write screen left, the post leaves with it; else the post is loaded
    // again.
    void OnShownAgain() override;

private:
    // Loading.
    void RequestPost();
    void RequestDelete();
    void OnDeleted();
    void OnCommentWritten();
    void OnPicture();
    void OnPostLoaded();
    void OpenCommentsOnly();
    void StartPictures();
    void DownloadPicture(int index);
    void TakePicture();
    // The pictures still to come are not asked for, the one on its way is cancelled: the member
    // moves on, or the screen makes another call (which would wait behind it).
    void DropPictures();
    CString GetSummary();

    // Opening.
    void TakeOpeningPost(const SBlogPostOpening& opening);
    void TakePost(const SBlogPostOpening& post);
    void TakeViewerPost(const SBlogPhotoPost& post);
    void TakeHandedPost(const SBlogPostOpening& post);
    void TakeCommentInput(const CInputResult& input);
    void ShowShortageNotice();

    // Commands.
    void OnBadge(bool showsPlus);
    void OnBottomBar(int tab);
    void OpenNeighbour(int postNo, const char16_t* none);
    void OpenList();
    void OpenComments(EBlogCommentsKind kind);
    void OpenPhoto(int index);
    void AskDelete();

    // The page.
    void BuildScreen();
    void ClearPage();
    void AddBody(CVerticalPanel& panel);
    // The picture of the index, come in, goes into the body after what stands before it.
    void LayInPicture(int index);
    CControl* AddPictureButton(int index);

    CBlogPostRequest m_postRequest;
    CBlogPostDeleteRequest m_deleteRequest;
    CBlogCommentWriteRequest m_commentRequest;
    CDownloadRequest m_pictureRequest;

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_bodyStyle;
    CTextStyle m_videoStyle;
    CTextStyle m_emptyStyle;
    CTextStyle m_dateStyle;

    CString m_postNo;
    EBlogPostKind m_openingKind = EBlogPostKind::Post;
    bool m_writeMode = false;
    bool m_commentsOnly = false;
    bool m_picturesClickable = false;

    // The shown post's body and pictures, one per address; a picture not in (yet) stays null.
    std::vector<SMarkupPiece> m_pieces;
    std::vector<CString> m_pictureUrls;
    std::vector<std::unique_ptr<CImage>> m_pictures;
    // Per piece of the body, its control in the panel (null for a picture not in); the body
    // follows m_bodyTop (the date line, or the video notice). Not owned: in m_controls.
    std::vector<CControl*> m_pieceControls;
    CControl* m_bodyTop = nullptr;
    CVerticalPanel* m_panel = nullptr; // not owned: in m_controls
    int m_pictureIndex = 0;
    int m_pictureTimer = 0;
    bool m_picturesComing = false;
    CLoopStep m_pictureStep; // the first picture asked for once the post's answer has been handled

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogPostScreen> m_calls{*this};
};
