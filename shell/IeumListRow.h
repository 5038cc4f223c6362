// CIeumListRow: a 480 x 112 friend row of the friend list: the friend's picture, name and second
// line, and four buttons (home 6, message 7, call 8, save 9). A tap on the picture or a button calls
// that part's function; a tap elsewhere on the row does nothing.
// Call and message are disabled for a friend who hides the number; save is disabled for a friend
// without a concern text.
#pragma once
#include "service/xml/IeumListItem.h"
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/WebImageGrid.h"

class CIeumListRow : public CContainer
{
public:
    static constexpr int kRowButtonId = 2;
    static constexpr int kNameId = 3;
    static constexpr int kSecondLineId = 4;
    static constexpr int kHomeId = 6;
    static constexpr int kMessageId = 7;
    static constexpr int kCallId = 8;
    static constexpr int kSaveId = 9;
    static constexpr int kPictureId = 200;

    CIeumListRow() = default;
    ~CIeumListRow() override;
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Copies the friend, then creates the row at (0, 0).
    bool Setup(int id, const CIeumListItem& item);

    CLabel m_nameLabel;
    CLabel m_secondLabel;
    CImageButton m_rowButton;
    CImageButton m_homeButton;
    CImageButton m_messageButton;
    CImageButton m_callButton;
    CImageButton m_saveButton;
    CWebImageGrid m_picture; // one cell: the friend's picture
    CIeumListItem m_item;
    CString m_nameOverride;       // shown instead of the name when not empty
    CString m_secondLineOverride; // shown instead of the nickname when not empty
    // A tap on that part.
    CCommandCallback<> m_pictureTapped;
    CCommandCallback<> m_homeTapped;
    CCommandCallback<> m_callTapped;
    CCommandCallback<> m_messageTapped;
    CCommandCallback<> m_saveTapped;

private:
    void DisableUnusableButtons();
    // The function of the part of that child id; null for the row itself.
    const CCommandCallback<>* FindPartTapped(int childId) const;
};
