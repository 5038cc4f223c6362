/*
 * Builds a list panel whose header strip is made and owned here, while the rows come from the
 * caller and are only linked in. Rows go both to the panel, which places them, and to m_items,
 * which counts them without the header.
 */
#include "ui/BlogPostListPanel.h"

#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/RowText.h"

CBlogPostListPanel::~CBlogPostListPanel()
{
    m_created.DeleteAll();
}

bool CBlogPostListPanel::OnCreate()
{
    auto* header = m_created.Add(new CContainer);
    header->CreateAutoId(0, 0, 450, 49);
    header->SetBackgroundImage(GetSourceImage(714, kScreenGrey));
    auto* caption = m_created.Add(new CLabel);
    SetUpRowLabel(*caption, m_captionStyle, GetRowFont(24), kDarkText, 0, 1, 0, m_caption);
    caption->CreateAutoId(31, 12, 200, 26);
    header->AddChild(caption);
    AppendChild(header);
    return true;
}

void CBlogPostListPanel::Release()
{
    // The base class lets go of its children first, while the header still exists; deleting it
    // earlier would leave dangling child pointers.
    CVerticalPanel::Release();
    m_items.RemoveAll();
    m_created.DeleteAll();
}

POSITION CBlogPostListPanel::AppendItem(CControl* row)
{
    AppendChild(row);
    return m_items.AddTail(row);
}
