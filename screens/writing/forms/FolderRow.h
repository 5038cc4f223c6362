// CFolderRow: what the rows of a folder list share: a 480 x 71 row on the screen grey with a row
// button (pressed picture 176), a folder icon (679, or 683 for "전체보기"), the name from x 55
// and, when the row has one, the scope text 6 pixels after the name. A name too long to leave
// room for the scope is cut with "..". A tap calls m_tapped with the row's record. Rows that
// follow the press draw their texts white while the button is pressed.
//
// Row buttons take their ids from a counter of the row's class, shared by every list.
#pragma once

#include "screens/writing/forms/FolderEntry.h"

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"

#include "platform/CString.h"

class CFolderRow : public CContainer
{
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 71;
    static constexpr int kNameX = 55;
    static constexpr int kScopeGap = 6;

    CFolderRow() = default;
    // The children are members: the child list must not outlive them.
    ~CFolderRow() override;

    bool OnCreate() override;
    // The container's painting, then the separator line on the row's last pixel row.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // The row button's pressed state, for rows that follow the press.
    void SetFocus(bool pressed) override;

    virtual const CFolderEntry* GetEntry() const = 0;

    // Set by the list: a tap on the row calls it with the row's record.
    CCommandCallback<const CFolderEntry&> m_tapped;

    const CLabel& GetNameLabel() const { return m_nameLabel; }
    const CLabel& GetScopeLabel() const { return m_scopeLabel; }
    const CLabel& GetIconLabel() const { return m_iconLabel; }
    const CImageButton& GetRowButton() const { return m_rowButton; }

protected:
    // The row button's id from the class's counter.
    virtual int TakeButtonId() = 0;
    virtual CString GetName() const = 0;
    // The scope text, empty for none.
    virtual CString GetScopeText() const = 0;
    // The row stands for every folder: icon 683.
    virtual bool IsShowAll() const = 0;
    // The room kept free right of the scope; below 0 the name is shown whole and untrimmed.
    virtual int GetNameMargin() const = 0;
    // The name labels turn white while the row is pressed.
    virtual bool FollowsPress() const { return true; }

    // The counter's next id (counter + 1), counting on.
    static int NextId(int& counter) { return ++counter; }
    // The name as shown: trimmed and cut so that it leaves room for the scope and the margin.
    CString FitName(const CString& scope) const;

    CImageButton m_rowButton;
    CLabel m_backgroundLabel;
    CLabel m_nameLabel;
    CLabel m_scopeLabel;
    CLabel m_iconLabel;
};

// The scope text of an open-scope value by the table of the diary ("(비공개)", "(전체공개)",
// "(이음공개)") or, with the album's dashes, "-비공개" ...; empty for other values.
CString GetHomeScopeText(int openScope, bool dashed);
