// CGuestbookEntryRow (id 200): one guestbook entry: its header line, its wrapped body, a pressable
// area over the header (child 3) and, by mode, a reply button (1, child 4), a second button (2,
// child 5) or a delete check box (3, child 6). A tap on a button or the box goes to the
// row's m_tapped as the part tapped.
//
// Set the texts and flags, then create it at (0, 15, 450 x 0): it lays itself out and sets its
// height; its buttons are placed from its bottom edge in the parent's frame at that moment.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/EntryBodyRow.h"
#include "ui/EntryHeaderRow.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/RowPart.h"

#include "platform/CString.h"

enum EEntryRowMode
{
    ENTRY_MODE_NONE = 0,
    ENTRY_MODE_REPLY = 1,
    ENTRY_MODE_SECOND = 2,
    ENTRY_MODE_DELETE = 3,
};

class CGuestbookEntryRow : public CContainer
{
public:
    static constexpr int kId = 200;
    static constexpr int kHeaderButtonId = 3;
    static constexpr int kReplyButtonId = 4;
    static constexpr int kSecondButtonId = 5;
    static constexpr int kCheckBoxId = 6;
    static constexpr int kHeaderHeight = 50;

    CGuestbookEntryRow() = default;
    ~CGuestbookEntryRow() override = default;

    bool OnCreate() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetWriterName(const CString& name) { m_header.m_name = name; }
    void SetDate(const CString& date) { m_header.m_date = date; }
    void SetSubText(const CString& text) { m_header.m_subText = text; }
    void SetKind(int kind) { m_header.m_kind = kind; }
    void SetBodyText(const CString& text) { m_body.SetText(text); }
    void SetHighlighted(int on) { m_header.m_newMark = on; }
    void SetDateHighlighted(int on) { m_header.m_dateHighlighted = on; }
    void SetTinted(int on)
    {
        m_tinted = on;
        m_body.SetTinted(on);
    }
    void SetMode(int mode) { m_mode = mode; }
    void SetIndex(int index) { m_index = index; }
    void SetEntryId(const CString& id) { m_entryId = id; }

    bool IsChecked() const { return m_mode == ENTRY_MODE_DELETE && m_deleteBox.IsChecked(); }
    const CString& GetEntryId() const { return m_entryId; }
    int IsTinted() const { return m_tinted; }
    int GetIndex() const { return m_index; }

    CEntryHeaderRow m_header;
    CEntryBodyRow m_body;
    CImageButton m_headerButton;
    CImageButton m_replyButton;
    CImageButton m_secondButton;
    CImageCheckBox m_deleteBox;
    CCommandCallback<ERowPart> m_tapped; // a tap, with the part tapped

private:
    void PlaceActionButton(int bottom, COLORREF background);

    int m_tinted = 0;
    int m_mode = ENTRY_MODE_NONE;
    int m_index = 0;
    CString m_entryId;
};
