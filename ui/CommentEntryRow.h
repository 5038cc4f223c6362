// CCommentEntryRow (id 200): one comment of a comment list: its header line and body under a
// button that takes the whole row (child 3), and by mode a reply button (1: child 4), a second
// button (2: child 5) or a delete check box (3: child 6) at the bottom right. A tap on a button
// or the box goes to the row's m_tapped as the part tapped.
// Texts, flags and mode are set before creation.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/CommentBodyRow.h"
#include "ui/CommentHeaderRow.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/RowPart.h"

class CCommentEntryRow : public CContainer
{
public:
    static constexpr int kRowId = 200;
    static constexpr int kHeaderId = 1;
    static constexpr int kRowButtonId = 3;
    static constexpr int kReplyButtonId = 4;
    static constexpr int kSecondButtonId = 5;
    static constexpr int kCheckBoxId = 6;

    enum EMode
    {
        MODE_NONE = 0,
        MODE_REPLY = 1,
        MODE_SECOND = 2,
        MODE_DELETE = 3,
    };

    CCommentEntryRow() = default;
    ~CCommentEntryRow() override;
    bool OnCreate() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetWriterName(const CString& name) { m_header.m_name = name; }
    void SetDate(const CString& date) { m_header.m_date = date; }
    void SetSubText(const CString& text) { m_header.m_subText = text; }
    void SetKind(int kind) { m_header.m_kind = kind; }
    void SetMarked(int marked) { m_header.m_newMark = marked; }
    void SetBodyText(const CString& text) { m_body.SetText(text); }
    void SetMode(int mode) { m_mode = mode; }
    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }
    // The delete check box's state; false unless the mode is 3.
    bool IsChecked() const { return m_mode == MODE_DELETE && m_checkBox.IsChecked(); }

    CCommentHeaderRow m_header;
    CCommentBodyRow m_body;
    CImageButton m_rowButton;
    CImageButton m_replyButton;
    CImageButton m_secondButton;
    CImageCheckBox m_checkBox;
    int m_tinted = 0; // the buttons' pictures on 0x969696 instead of white
    int m_index = 0;
    int m_mode = MODE_NONE;
    CCommandCallback<ERowPart> m_tapped; // a tap, with the part tapped

private:
    void PlaceModeButton();
};
