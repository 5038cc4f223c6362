/*
 * Lays out a request sentence as a chain of labels over one button that takes the taps. SetNames
 * fills the name labels, Setup chooses the full or the short form and creates the row, and
 * OnCreate places the children for that form. Call SetNames before Setup: it styles the names
 * grey, so a later call would undo the dark colour of the sentence form.
 */
#include "ui/IeumRequestRow.h"

#include "ui/Palette.h"
#include "ui/RowParts.h"

namespace {

constexpr COLORREF kNameColor = kDarkText;
constexpr COLORREF kGreyNameColor = 0x737270;
constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

} // namespace

CIeumRequestRow::CIeumRequestRow()
{
    // Gives the name labels their style even if no names are ever set.
    SetNames(CString(), CString());
}

CIeumRequestRow::~CIeumRequestRow()
{
    // The children are members: the child list must not outlive them.
    m_children.RemoveAll();
}

void CIeumRequestRow::SetNames(const CString& first, const CString& second)
{
    m_first = first;
    m_second = second;
    m_firstName.m_text = first;
    m_secondName.m_text = second;
    StyleRowLabel(m_firstName, &CFontTable::GetFont24Bold, kGreyNameColor, kFormat, 1);
    StyleRowLabel(m_secondName, &CFontTable::GetFont24Bold, kGreyNameColor, kFormat, 1);
}

bool CIeumRequestRow::Setup(int id, int withSentence, int /*unused*/, int x, int y)
{
    if (withSentence != 0) {
        StyleRowLabel(m_firstName, &CFontTable::GetFont24Bold, kNameColor, kFormat, 1);
        StyleRowLabel(m_secondName, &CFontTable::GetFont24Bold, kNameColor, kFormat, 1);
        StyleRowLabel(m_firstSuffix, &CFontTable::GetFont20, kNameColor, kFormat, 1);
        StyleRowLabel(m_secondSuffix, &CFontTable::GetFont20, kNameColor, kFormat, 1);
        StyleRowLabel(m_subjectMark, &CFontTable::GetFont20, kPromptText, kFormat, 1);
        StyleRowLabel(m_sentenceEnd, &CFontTable::GetFont20, kPromptText, kFormat, 1);
        m_firstSuffix.m_text = u"님";
        m_secondSuffix.m_text = u"님";
        m_subjectMark.m_text = u"께서";
        m_sentenceEnd.m_text = u"과 이음 맺기를 희망합니다.";
        m_short = 0;
    } else {
        // Clears words that an earlier Setup with the sentence may have left in the labels.
        for (CLabel* word : {&m_firstSuffix, &m_secondSuffix, &m_subjectMark, &m_sentenceEnd}) {
            word->m_text.Empty();
        }
        m_short = 1;
    }
    // m_short has to be settled before this point, because OnCreate chooses its children by it.
    return Create(id, x, y, 480, 123);
}

bool CIeumRequestRow::OnCreate()
{
    // The name labels keep their texts here but are not added as children, so the short form does
    // not show them.
    if (m_short != 0) {
        m_rowButton.Create(kRowButtonId, 16, 18, 450, 0);
        return AddChild(&m_rowButton);
    }
    m_rowButton.Create(kRowButtonId, 16, 18, 450, 75);
    m_firstName.Create(1, 13, 18, 85, 26);
    // Each label starts from the right edge of the one before, so the Create calls must keep this
    // order. A first name 85 wide ends at 98 and its suffix starts at 90; the small overlaps close
    // the gaps between words.
    m_firstSuffix.Create(3, m_firstName.m_rect.right - 8, 21, 22, 26);
    m_subjectMark.Create(4, m_firstSuffix.m_rect.right - 5, 21, 50, 26);
    m_secondName.Create(2, m_subjectMark.m_rect.right, 21, 85, 26);
    m_secondSuffix.Create(3, m_secondName.m_rect.right - 8, 21, 22, 26);
    m_sentenceEnd.Create(2, m_secondSuffix.m_rect.right - 7, 21, 300, 26);
    return AddChildren(*this, {&m_rowButton, &m_firstName, &m_firstSuffix, &m_subjectMark, &m_secondName,
                               &m_secondSuffix, &m_sentenceEnd});
}

void CIeumRequestRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender->m_id == kRowButtonId) {
        m_tapped.Call();
    }
}
