// CCommentReplyRow (id 300): a reply under a comment: the reply icon, the writer's name, the
// wrapped text and the date, over a button that takes the whole row (child 4); in mode 3 a
// delete check box (child 5) lies above it. A tap on the button or the box goes to the row's
// m_tapped as the part tapped.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/Label.h"
#include "ui/RowPart.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CImage;

class CCommentReplyRow : public CContainer
{
public:
    static constexpr int kRowId = 300;
    static constexpr int kNameId = 1;
    static constexpr int kTextId = 2;
    static constexpr int kDateId = 3;
    static constexpr int kRowButtonId = 4;
    static constexpr int kCheckBoxId = 5;
    static constexpr int kDeleteMode = 3;

    CCommentReplyRow() = default;
    ~CCommentReplyRow() override;
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetName(const CString& name) { m_name = name; }
    void SetText(const CString& text) { m_text = text; }
    void SetDate(const CString& date) { m_date = date; }
    void SetMarked(int marked) { m_marked = marked; }
    void SetMode(int mode) { m_mode = mode; }
    void SetIndex(int index) { m_index = index; }
    void SetReplyId(const CString& id) { m_replyId = id; }
    void SetEntryId(const CString& id) { m_entryId = id; }
    // Sets the delete check box whatever the mode; with notify the row hears it as a click.
    void SetChecked(int checked, int notify);
    // The delete check box's state; false unless the mode is 3.
    bool IsChecked() const;
    int GetIndex() const { return m_index; }
    const CString& GetReplyId() const { return m_replyId; }
    const CString& GetEntryId() const { return m_entryId; }

    int m_index = -1;
    CImage* m_markImage = nullptr; // not owned: the image store's
    CImage* m_replyIcon = nullptr; // not owned
    int m_marked = 0;
    CString m_name;
    CString m_date;
    CString m_text;
    CLabel m_nameLabel;
    CLabel m_textLabel;
    CLabel m_dateLabel;
    CTextStyle m_textStyle;
    CImageCheckBox m_checkBox;
    int m_mode = -1;
    CString m_replyId;
    CString m_entryId;
    CImageButton m_rowButton;
    CCommandCallback<ERowPart> m_tapped; // a tap, with the part tapped

private:
    void PlaceText();
};
