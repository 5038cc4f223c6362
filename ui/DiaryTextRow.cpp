/*
 * Lays out one entry from top to bottom: header, content, count line and closing line, each part
 * starting where the one before it ended. The fields are filled in first, then OnCreate builds the
 * children and Build sets the row's own height from their sum. OnCreate can run again, since it
 * drops the previous children first. Commands from children end in OnCommand, which reports
 * m_index.
 */
#include "ui/DiaryTextRow.h"

#include "ui/CountBadge.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"

namespace {

constexpr COLORREF kIconBackground = 0xE7E7E7;
constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr int kWidth = 450;

// Codes 2 to 5 index the table from 0, so 2 gives 755 and 5 gives 753; any other code gives 754.
int GetWeatherImage(int weather)
{
    static constexpr int kImages[] = {755, 751, 752, 753};
    return weather >= 2 && weather <= 5 ? kImages[weather - 2] : 754;
}

// Codes 1 to 28 match the 28 table entries, so 1 gives 729 and 28 gives 723. Anything else gives
// -1, which makes BuildHeader leave out the mood caption and icon.
int GetMoodImage(int mood)
{
    static constexpr int kImages[] = {729, 727, 725, 739, 717, 734, 719, 740, 735, 728, 726, 720, 718, 715,
                                      729, 742, 731, 737, 724, 738, 722, 741, 721, 732, 730, 716, 743, 723};
    return mood >= 1 && mood <= 28 ? kImages[mood - 1] : -1;
}

CLabel* MakeLabel(CControlList& created, CContainer& parent, int x, int y, int width, int height)
{
    auto* label = created.Add(new CLabel);
    label->m_transparent = 1;
    label->CreateAutoId(x, y, width, height);
    parent.AddChild(label);
    return label;
}

CLabel* MakeTextLabel(CControlList& created, CContainer& parent, const CString& text, int x, int y, int width)
{
    auto* label = created.Add(new CLabel);
    StyleRowLabel(*label, &CFontTable::GetFont20, kDateText, kFormat, 0);
    label->m_text = text;
    label->CreateAutoId(x, y, width, 21);
    parent.AddChild(label);
    return label;
}

} // namespace

CDiaryTextRow::~CDiaryTextRow()
{
    m_children.RemoveAll();
    m_created.DeleteAll();
}

bool CDiaryTextRow::OnCreate()
{
    // The children are detached before m_created deletes them. m_content is detached as well but
    // not deleted, and Build places it again.
    RemoveAllChildren();
    m_created.DeleteAll();
    Build();
    return true;
}

void CDiaryTextRow::Build()
{
    int y = m_compact != 0 ? 0 : BuildHeader();
    if (m_content != nullptr) {
        // The content is created with height 0 and its bottom is read back below, so it has to set
        // its own height while it is being created.
        m_content->Create(kContentId, 0, y, kWidth, 0);
        AddChild(m_content);
        if (auto* content = dynamic_cast<CContainer*>(m_content)) {
            content->SetBackgroundImages(nullptr, GetSourceImage(746, kScreenGrey));
        }
        y = m_content->m_rect.bottom;
    }
    if (m_compact == 0) {
        y = BuildCountLine(y);
    }
    // A full row with content 100 high runs 41, 141, 185, so it is 185 high, or 196 with the
    // closing line: 5 for its label and 6 of space. A compact row with the same content is 100
    // high.
    m_rect.bottom = m_rect.top + y;
    if (m_bottomLine != 0) {
        CLabel* line = MakeLabel(m_created, *this, 0, y, kWidth, 5);
        line->SetImage(GetSourceImage(744, kScreenGrey));
        m_rect.bottom = m_rect.top + y + 11;
    }
}

// Returns the y below the header.
int CDiaryTextRow::BuildHeader()
{
    auto* header = m_created.Add(new CContainer);
    header->CreateAutoId(0, 0, kWidth, 41);
    header->SetBackgroundImage(GetSourceImage(749, kScreenGrey));
    AddChild(header);
    MakeTextLabel(m_created, *header, m_timeText, 32, 10, 100);
    m_weatherIcon = GetSourceImage(GetWeatherImage(m_weatherCode), kIconBackground);
    MakeLabel(m_created, *header, 93, 4, 42, 30)->SetImage(m_weatherIcon);
    const int moodImage = GetMoodImage(m_moodCode);
    m_moodIcon = moodImage >= 0 ? GetSourceImage(moodImage, kIconBackground) : nullptr;
    if (m_moodIcon != nullptr) {
        MakeTextLabel(m_created, *header, u"지금은", 341, 10, 57);
        MakeLabel(m_created, *header, 402, 4, 42, 30)->SetImage(m_moodIcon);
    }
    return 41;
}

int CDiaryTextRow::BuildCountLine(int y)
{
    auto* line = m_created.Add(new CContainer);
    line->CreateAutoId(0, y, kWidth, 44);
    line->SetBackgroundImages(nullptr, GetSourceImage(746, kScreenGrey));
    AddChild(line);
    auto* badge = m_created.Add(new CCountBadge);
    // Count and margin come before Place, which computes the badge's position and width from them.
    badge->SetCount(m_commentCount);
    badge->SetMargin(15);
    badge->Place(kCountId, kWidth, 0, 29);
    line->AddChild(badge);
    return y + 44;
}

void CDiaryTextRow::Release()
{
    CContainer::Release();
    m_created.DeleteAll();
}

void CDiaryTextRow::OnCommand(CControl* /*sender*/, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // The sender is not looked at: whichever child reports here, the owner gets the row's index.
    m_tapped.Call(m_index);
}
