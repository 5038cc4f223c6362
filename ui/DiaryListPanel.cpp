/*
 * Builds the frame of a list, a header with a caption and an optional check box, and passes row
 * taps on to its owner. OnCreate reads m_caption and m_editMode, so both are set beforehand; rows
 * are then added through AppendItem. Controls made here belong to m_created, while rows are only
 * referenced.
 */
#include "ui/DiaryListPanel.h"

#include "ui/DiaryTextRow.h"
#include "ui/FontTable.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"

namespace {

constexpr COLORREF kHeaderIconBackground = 0xE7E7E7;

} // namespace

CDiaryListPanel::~CDiaryListPanel()
{
    // The child list is emptied before the controls are deleted, so it never holds pointers to
    // deleted ones. Rows are not in m_created and survive this.
    m_children.RemoveAll();
    m_created.DeleteAll();
}

bool CDiaryListPanel::OnCreate()
{
    auto* header = m_created.Add(new CContainer);
    header->CreateAutoId(0, 0, 450, 49);
    AppendChild(header);
    auto* caption = m_created.Add(new CLabel);
    StyleRowLabel(*caption, &CFontTable::GetFont24, 0xFFFFFF, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0);
    caption->m_text = m_caption;
    caption->CreateAutoId(31, 12, 200, 26);
    header->AddChild(caption);
    if (m_editMode != 0) {
        m_selectBox = m_created.Add(new CImageCheckBox);
        m_selectBox->SetImages(GetSourceImage(655, kHeaderIconBackground),
                               GetSourceImage(656, kHeaderIconBackground), nullptr, nullptr);
        m_selectBox->Create(kSelectBoxId, 404, 4, 41, 41);
        header->AddChild(m_selectBox);
    }
    header->SetBackgroundImage(GetSourceImage(714, kScreenGrey));
    return true;
}

void CDiaryListPanel::Release()
{
    // The base releases its children while they still exist; only then are the controls deleted.
    // m_selectBox points into m_created, so it is cleared too, and IsChecked answers false until
    // OnCreate runs again.
    CVerticalPanel::Release();
    m_selectBox = nullptr;
    m_created.DeleteAll();
    m_items.RemoveAll();
}

POSITION CDiaryListPanel::AppendItem(CDiaryTextRow* row)
{
    // The panel and its rows are kept and deleted together by the list's screen.
    row->m_tapped.Set([this](int index) { m_entryTapped.Call(index); });
    AppendChild(row);
    return m_items.AddTail(row);
}

bool CDiaryListPanel::IsChecked() const
{
    return m_editMode != 0 && m_selectBox != nullptr && m_selectBox->IsChecked();
}

void CDiaryListPanel::OnCommand(CControl* /*sender*/, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // The select box's click: the box keeps its state, read through IsChecked.
}
