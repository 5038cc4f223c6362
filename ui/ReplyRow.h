// CReplyRow (id 300): one reply under a guestbook entry: reply icon, writer name, the wrapped text
// and the date at the bottom right; a secret entry's reply is marked. In mode 3 it has a delete
// check box. A tap on the box goes to the row's m_tapped as ERowPart::CheckBox.
//
// Created at y 15 as the screens do, its bottom edge is set as an absolute value in the parent's
// frame: 40 x lines + 77 (so 62 + 40 x lines high), 65 more in mode 3.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/ImageCheckBox.h"
#include "ui/Label.h"
#include "ui/RowPart.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CReplyRow : public CContainer
{
public:
    static constexpr int kId = 300;
    static constexpr int kDeleteMode = 3;
    static constexpr int kCheckBoxId = 5;

    CReplyRow() = default;
    ~CReplyRow() override = default;

    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetName(const CString& name) { m_name = name; }
    void SetDate(const CString& date) { m_date = date; }
    void SetText(const CString& text) { m_text = text; }
    void SetMarked(int marked) { m_marked = marked; }
    void SetMode(int mode) { m_mode = mode; }
    void SetIndex(int index) { m_index = index; }
    void SetReplyId(const CString& id) { m_replyId = id; }
    void SetEntryId(const CString& id) { m_entryId = id; }
    // In mode 3 sets the check box and tells the row's parent as a click of the box would.
    void SetChecked(int checked);
    bool IsChecked() const { return m_mode == kDeleteMode && m_deleteBox.IsChecked(); }
    const CString& GetReplyId() const { return m_replyId; }
    const CString& GetEntryId() const { return m_entryId; }
    int GetIndex() const { return m_index; }

    CLabel m_nameLabel;
    CLabel m_textLabel;
    CLabel m_dateLabel;
    CImageCheckBox m_deleteBox;
    CCommandCallback<ERowPart> m_tapped; // a tap, with the part tapped

private:
    int m_index = -1;
    CImage* m_markImage = nullptr; // not owned: the image source's
    CImage* m_replyIcon = nullptr; // not owned
    int m_marked = 0;
    CString m_name;
    CString m_date;
    CString m_text;
    CTextStyle m_textStyle;
    CTextStyle m_nameStyle;
    CTextStyle m_dateStyle;
    int m_mode = -1;
    CString m_replyId;
    CString m_entryId;
    CImage m_background;
};
