/*
 * Builds one post as a stack of bands, each builder taking the bottom of the band above as its top
 * and returning its own. Every control made is owned by m_created and also linked into the child
 * tree, so links are dropped before the controls are deleted. Texts and flags are read while
 * building, so they must be set first. Taps on the title button or the badge come back through
 * OnCommand, which turns the sender's id into a row part for the owner.
 */
#include "ui/BlogPostTextRow.h"

#include "ui/CountBadge.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/RowText.h"

CBlogPostTextRow::~CBlogPostTextRow()
{
    m_created.DeleteAll();
}

bool CBlogPostTextRow::OnCreate()
{
    // A second creation starts from nothing: the children are unlinked first, because deleting
    // them while linked would leave dangling pointers in the container.
    RemoveAllChildren();
    m_created.DeleteAll();
    Build();
    return true;
}

void CBlogPostTextRow::Release()
{
    CContainer::Release();
    m_created.DeleteAll();
}

void CBlogPostTextRow::Build()
{
    int bottom = BuildDateLine();
    bottom = BuildTitleBlock(bottom);
    // Without a count the bottom line goes directly under the title block, since bottom still
    // holds that block's edge.
    if (m_hasCount != 0) {
        bottom = BuildCountLine(bottom);
    }
    BuildBottomLine(bottom);
    // Added once the last band is in, this leaves 11 pixels of space at the row's end.
    m_rect.bottom += 11;
}

int CBlogPostTextRow::BuildDateLine()
{
    auto* line = m_created.Add(new CContainer);
    line->CreateAutoId(0, 0, 450, 41);
    line->SetBackgroundImage(GetSourceImage(749, kScreenGrey));
    auto* date = m_created.Add(new CLabel);
    SetUpRowLabel(*date, m_dateStyle, GetRowFont(20), 0x71706D, DT_RIGHT | DT_VCENTER, 0, 0, m_date);
    date->CreateAutoId(230, 10, 200, 21);
    line->AddChild(date);
    AddChild(line);
    return line->m_rect.bottom;
}

void CBlogPostTextRow::AddBackground(CContainer* block, CImage* copy, int width, int height)
{
    // The label is given only a pointer to the copy, so the copy must outlive it. Title block and
    // count line therefore each use an image member of the row, and cannot share one because their
    // sizes differ.
    ScaleSourceImage(746, copy, width, height);
    auto* background = m_created.Add(new CLabel);
    background->m_transparent = 1;
    background->SetImage(copy);
    background->CreateAutoId(0, 0, width, height);
    block->AddChild(background);
}

int CBlogPostTextRow::BuildTitleBlock(int top)
{
    auto* block = m_created.Add(new CContainer);
    block->CreateAutoId(0, top, 450, 26);
    AddBackground(block, &m_titleBackground, 450, 93);
    auto* title = m_created.Add(new CLabel);
    SetUpRowLabel(*title, m_titleStyle, GetRowFont(24), kDarkText, DT_VCENTER, 1, 0, m_title);
    title->CreateAutoId(26, 23, 408, 63);
    auto* button = m_created.Add(new CImageButton);
    // The title label is created first because its height is read here: at 63 the button becomes
    // 63 + 30 - 23 = 70 high.
    button->Create(kTitleButtonId, 26, 23, 408, title->GetHeight() + 30 - 23);
    // The label over the button: the pen passes through labels to the button.
    block->AddChild(button);
    block->AddChild(title);
    AddChild(block);
    // Read after the children were added, so that a change of the block's height by them is
    // included.
    return block->m_rect.bottom;
}

int CBlogPostTextRow::BuildCountLine(int top)
{
    auto* line = m_created.Add(new CContainer);
    line->CreateAutoId(0, top, 450, 44);
    AddBackground(line, &m_countBackground, 450, 44);
    auto* badge = m_created.Add(new CCountBadge);
    badge->SetCount(m_commentCount);
    badge->SetMargin(15);
    badge->Place(kBadgeId, 450, 0, 29);
    line->AddChild(badge);
    AddChild(line);
    return line->m_rect.bottom;
}

void CBlogPostTextRow::BuildBottomLine(int top)
{
    auto* line = m_created.Add(new CLabel);
    line->m_transparent = 1;
    line->SetImage(GetSourceImage(744, kScreenGrey));
    line->CreateAutoId(0, top, 450, 5);
    AddChild(line);
}

void CBlogPostTextRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // Commands from other children, or without a sender, end here, so the choice below has just
    // two ids to tell apart.
    if (sender == nullptr || (sender->m_id != kTitleButtonId && sender->m_id != kBadgeId)) {
        return;
    }
    const EPostRowPart part =
        sender->m_id == kTitleButtonId ? EPostRowPart::Title : EPostRowPart::CommentBadge;
    m_tapped.Call(part);
}
