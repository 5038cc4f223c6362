/*
 * Builds the controls of a guestbook page and formats its times. Each builder creates a control,
 * hands it to the caller's control list, fills it and attaches it to a group or screen, then
 * returns it for further wiring. The list owns the control and the parent only shows it, so the
 * returned pointer is good until the list deletes its controls; the guestbook frame removes the
 * children before that.
 */
#include "screens/common/GuestbookRows.h"

#include "screens/common/DayGroups.h"

#include "ui/ComboButton.h"
#include "ui/ControlList.h"
#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/FontTable.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/ReplyRow.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr int kRowWidth = CDayGroups::kRowWidth;
// The bottom, 134, stays above 151, where the guestbook frame starts a list that has a filter over
// it.
constexpr RECT kFilterRect{15, 83, 465, 134};
constexpr CImagePair kFilterImages{666, 670};
constexpr CImagePair kFilterRowImages{667, 669};
// The size of the closed filter: 465 - 15 = 450 wide and 134 - 83 = 51 high. Change these with
// kFilterRect to keep the opened rows in line with it.
constexpr int kFilterRowWidth = 450;
constexpr int kFilterRowHeight = 51;
constexpr RECT kWriteButtonRect{130, 345, 352, 396};
constexpr CImagePair kWriteButtonPictures{619, 620};
constexpr int kTextLineSpacing = 15;

} // namespace

CGuestbookEntryRow* AddGuestbookEntryRow(CControlList& controls, CEntryListPanel& group,
                                         const SGuestbookRow& row)
{
    auto* entry = controls.Add(new CGuestbookEntryRow);
    entry->SetWriterName(row.writerName);
    entry->SetDate(row.date);
    entry->SetHighlighted(row.secret ? 1 : 0);
    entry->SetBodyText(row.text);
    entry->SetTinted(0);
    entry->SetIndex(row.index);
    entry->SetEntryId(row.entryId);
    entry->SetMode(row.mode);
    // The frame's function holds the row's index by value, so it does not depend on the
    // SGuestbookRow, which may be gone by the time of a tap.
    entry->m_tapped.Set(row.tapped);
    entry->Create(CGuestbookEntryRow::kId, 0, 15, kRowWidth, 0);
    AppendRowBelow(&group, entry);
    return entry;
}

CReplyRow* AddGuestbookReplyRow(CControlList& controls, CEntryListPanel& group, const SGuestbookRow& row)
{
    auto* reply = controls.Add(new CReplyRow);
    reply->SetName(row.writerName);
    reply->SetDate(row.date);
    reply->SetMarked(row.secret ? 1 : 0);
    reply->SetText(row.text);
    reply->SetReplyId(row.replyId);
    // The entry the reply belongs to, not its own id: a checked entry finds its replies by this.
    reply->SetEntryId(row.entryId);
    reply->SetIndex(row.index);
    reply->SetMode(row.mode);
    reply->m_tapped.Set(row.tapped);
    reply->Create(CReplyRow::kId, 0, 15, kRowWidth, 0);
    AppendRowBelow(&group, reply);
    return reply;
}

CComboButton* AddGuestbookFilter(CControlList& controls, CContainer& screen, int id, bool allEntries)
{
    auto* filter = controls.Add(new CComboButton);
    filter->SetImages(GetSourceImage(kFilterImages.normal, kScreenGrey),
                      GetSourceImage(kFilterImages.pressed, kScreenGrey),
                      GetSourceImage(kFilterRowImages.normal, kScreenGrey),
                      GetSourceImage(kFilterRowImages.pressed, kScreenGrey));
    filter->SetFont(GetTableFont(&CFontTable::GetFont24), kDarkText, kLeftLine);
    filter->SetListFont(GetTableFont(&CFontTable::GetFont24), kGreyText, kLeftLine);
    filter->SetListItemSize(kFilterRowWidth, kFilterRowHeight);
    // The order is a contract: the guestbook frame reads index 0 as every entry and any other as
    // the member's own.
    filter->AddItem(u"  전체보기");
    filter->AddItem(u"  내가 쓴 방명록");
    // The frame sets its click function only after this returns, so this first choice does not
    // reach it.
    filter->SetCurrentItem(allEntries ? 0 : 1);
    filter->CreateFromRect(id, &kFilterRect);
    screen.AddChild(filter);
    return filter;
}

CTextButton* AddGuestbookWriteButton(CControlList& controls, CContainer& screen, int id, CTextStyle& style)
{
    // Overwrites the caller's style before the button is given it; the frame passes a member,
    // which is still there after this call.
    style = MakeTransparentStyle(kWhiteText, kCentred);
    style.m_lineSpacing = kTextLineSpacing;
    auto* button = controls.Add(new CTextButton);
    button->SetImages(GetSourceImage(kWriteButtonPictures.normal, kScreenGrey),
                      GetSourceImage(kWriteButtonPictures.pressed, kScreenGrey), nullptr, nullptr);
    button->m_caption = u"방명록을 남겨주세요";
    button->m_font = GetTableFont(&CFontTable::GetFont24);
    button->SetTextStyles(style, nullptr, nullptr, nullptr);
    // Place is given a width and height where the rectangle holds edges: 352 - 130 = 222 and 396 -
    // 345 = 51.
    button->Place(id, kWriteButtonRect.left, kWriteButtonRect.top,
                  kWriteButtonRect.right - kWriteButtonRect.left,
                  kWriteButtonRect.bottom - kWriteButtonRect.top);
    screen.AddChild(button);
    return button;
}

CString FormatWriteTime(const CString& stamp, const SStampLayout& layout)
{
    CString text;
    // The layout gives only where pieces start; their lengths are fixed here. With starts 0, 4, 6,
    // 8, 10, "20240315093000" becomes "2024-03-15 09:30", the seconds left out. The pointers into
    // the temporary strings hold until the Format call ends.
    text.Format(u"%s-%s-%s %s:%s", stamp.Mid(layout.year, 4).GetString(),
                stamp.Mid(layout.month, 2).GetString(), stamp.Mid(layout.day, 2).GetString(),
                stamp.Mid(layout.hour, 2).GetString(), stamp.Mid(layout.minute, 2).GetString());
    return text;
}
