// CBlogPostTextRow (id 6): one post of a blog post list: a date line, the title in a pressable
// block (child 4) and, with a comment count, a line with a count badge (child 5), then the list's
// bottom line. A tap on either goes to m_tapped with the part tapped (none set: nothing happens).
// Set the texts and flags, then create it; it builds its children and its height each time it is
// created.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

// The part of a post row a tap landed on.
enum class EPostRowPart
{
    Title,        // the title block: the post
    CommentBadge, // the count badge's line: the post's comments
};

class CBlogPostTextRow : public CContainer
{
public:
    static constexpr int kId = 6;
    static constexpr int kTitleButtonId = 4;
    static constexpr int kBadgeId = 5;

    CBlogPostTextRow() = default;
    ~CBlogPostTextRow() override;

    // Removes the children, then builds them.
    bool OnCreate() override;
    // The container release, then the created controls are deleted.
    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    void SetIndex(int index) { m_index = index; }
    void SetDate(const CString& date) { m_date = date; }
    void SetTitle(const CString& title) { m_title = title; }
    void SetCommentCount(int count) { m_commentCount = count; }
    void SetHasCount(int on) { m_hasCount = on; }
    int GetIndex() const { return m_index; }

    CCommandCallback<EPostRowPart> m_tapped; // a tap, with the part tapped

private:
    void Build();
    // Each returns the block's bottom.
    int BuildDateLine();
    int BuildTitleBlock(int top);
    int BuildCountLine(int top);
    void BuildBottomLine(int top);
    // A label showing the scaled copy, as the first child of the block.
    void AddBackground(CContainer* block, CImage* copy, int width, int height);

    CControlList m_created; // owned: every child built
    CTextStyle m_titleStyle;
    CTextStyle m_dateStyle;
    int m_index = 0;
    CString m_date;
    CString m_title;
    int m_commentCount = 0;
    int m_hasCount = 0;
    CImage m_titleBackground; // image 746 scaled to the title block
    CImage m_countBackground; // and to the count line
};
