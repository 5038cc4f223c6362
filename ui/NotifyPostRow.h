// CNotifyPostRow: a 480 x 123 row of the notification screen for a notified post: its picture, a
// caption, a count in brackets and an action button, optionally two more buttons under them.
//
// The picture lies under the row button (added after it), so a tap there reports the row. A tap
// calls the owner's m_tapped with the part tapped.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/WebImageGrid.h"

enum ENotifyPostCode
{
    NOTIFYPOST_OTHER = 0,
    NOTIFYPOST_ACTION = 1,
    NOTIFYPOST_ROW = 2,
    NOTIFYPOST_PICTURE = 3,
};

class CNotifyPostRow : public CContainer
{
public:
    static constexpr int kCaptionId = 1;
    static constexpr int kCountId = 2;
    static constexpr int kRowButtonId = 3;
    static constexpr int kPictureId = 4;
    static constexpr int kActionId = 5;
    static constexpr int kFirstExtraId = 6;
    static constexpr int kSecondExtraId = 7;

    CNotifyPostRow();
    ~CNotifyPostRow() override;
    bool OnCreate() override;
    // Reports (row, code, 0, 0) by the child: ENotifyPostCode.
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Styles the labels (emptying them), gives the action button its pictures and creates the
    // row (480 x 123) at (x, y).
    virtual bool Setup(int id, int unused, int x, int y);
    // The caption, and the second text shown as "[text]".
    void SetTexts(const CString& caption, const CString& second);
    void SetImageUrl(const CString& url) { m_imageUrl = url; }

    CImageButton m_rowButton;
    CWebImageGrid m_picture; // one cell: the post's picture
    CLabel m_captionLabel;
    CLabel m_countLabel;
    CImageButton m_actionButton;
    CString m_caption;
    CString m_countText;
    CImageButton m_firstExtra;
    CImageButton m_secondExtra;
    int m_extraButtons = 0;
    CString m_imageUrl;
    // A tap, with the part tapped.
    CCommandCallback<ENotifyPostCode> m_tapped;
};
