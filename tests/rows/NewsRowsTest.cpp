// The rows of the notification screen (count lines, notified posts, ieum requests) built from
// the start summary the local service answers, and the news menu bar: what they show and what a
// tap on each part tells the screen.
#include "rows/RowsFixture.h"

#include "service/api/IntroRequest.h"
#include "ui/CountLine.h"
#include "ui/IeumRequestRow.h"
#include "ui/ImageSource.h"
#include "ui/NewsMenuBar.h"
#include "ui/NotifyPostRow.h"
#include "ui/ScreenHost.h"
#include "ui/WebImageCell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each Show helper builds one row at m_y, hands it to the page and moves m_y down, so calls stack
// rows from top to bottom in call order. The returned pointer stays usable for checks while the
// row is on the page. Post and request rows also have their taps recorded, which lets a test
// compare TakeTaps with the parts it touched.
class NewsRows : public CRowsFixture
{
protected:
    // The result is returned by value because the request that holds it ends with this function.
    CIntroResult FetchIntro()
    {
        CIntroRequest request;
        Fetch(request);
        return request.GetIntro();
    }
    CCountLine* ShowCountLine(int id, const WCHAR* caption, int count)
    {
        auto* line = new CCountLine;
        CString number;
        number.Format(u"%d", count);
        line->SetTexts(caption, number);
        EXPECT_TRUE(line->Setup(id, 0, 0, m_y));
        m_y = line->m_rect.bottom;
        return m_page->Put(line);
    }
    // The row's bottom is read only after Setup, which is given the top position; the next row
    // starts there.
    CNotifyPostRow* ShowPostRow(int id, const CString& name, const CString& relation, int extraButtons,
                                const CString& picture = CString())
    {
        auto* row = new CNotifyPostRow;
        row->SetImageUrl(picture);
        row->m_extraButtons = extraButtons;
        EXPECT_TRUE(row->Setup(id, 0, 0, m_y));
        row->SetTexts(name, relation);
        m_y = row->m_rect.bottom;
        NoteTaps(row, row->m_tapped);
        return m_page->Put(row);
    }
    // Moves on by a fixed 73 whatever withSentence is, so a short row takes the same space as a
    // full one.
    CIeumRequestRow* ShowRequestRow(int id, const CString& from, const CString& to, int withSentence)
    {
        auto* row = new CIeumRequestRow;
        row->SetNames(from, to);
        EXPECT_TRUE(row->Setup(id, withSentence, 0, 0, m_y));
        m_y += 73;
        NoteTaps(row, row->m_tapped);
        return m_page->Put(row);
    }

    // Top edge of the next row. A test that clears the page must set it back to 72 itself.
    int m_y = 72;
};

TEST_F(NewsRows, TheStartSummaryShowsBirthdaysAndRequestsThatReportTheirParts)
{
    const CIntroResult intro = FetchIntro();
    // These stop the test rather than just record a failure, since element 0 of both lists is read
    // further down.
    ASSERT_GE(intro.birthdays.GetSize(), 1);
    ASSERT_GE(intro.contacts.GetSize(), 1);

    auto* bar = new CNewsMenuBar;
    bar->SetCurrent(1);
    ASSERT_TRUE(bar->Place(1));
    NoteTaps(bar, bar->m_chosen);
    m_page->Put(bar);

    CCountLine* birthdayLine = ShowCountLine(13, u"생일이음", intro.birthdays.GetSize());
    std::vector<CNotifyPostRow*> posts;
    for (int i = 0; i < intro.birthdays.GetSize(); ++i) {
        const CIntroBirthdayItem& birthday = intro.birthdays[i];
        posts.push_back(ShowPostRow(15 + i, birthday.birthday_ieum_name, birthday.birthday_ieum_r_name, 0,
                                    birthday.birthday_ieum_door_img));
    }
    // A friend without a relation name and one whose name does not fit, with the two buttons more.
    CNotifyPostRow* empty = ShowPostRow(20, intro.birthdays[0].birthday_ieum_name, CString(), 0);
    CNotifyPostRow* extra = ShowPostRow(21, u"아주아주긴이름의친구입니다", u"아주 오래된 친구 사이", 1);
    // The friends' pictures come from the picture host, under the busy indication: the pen
    // reaches no row until it is over.
    EXPECT_TRUE(WaitForPictures([&] {
        // Only the rows made from the summary are waited for; the two added by hand were given no
        // picture address and would never pass this check.
        for (CNotifyPostRow* post : posts) {
            if (!post->m_picture.GetCell(0)->HasImage()) {
                return false;
            }
        }
        return !GetScreenHost()->IsBusy();
    }));
    Screenshot("news-notification-birthdays");

    EXPECT_EQ(posts[0]->m_captionLabel.m_text, intro.birthdays[0].birthday_ieum_name);
    // The relation is shown in square brackets, which stay when it is empty.
    EXPECT_EQ(posts[0]->m_countLabel.m_text, CString(u"[") + intro.birthdays[0].birthday_ieum_r_name + u"]");
    EXPECT_EQ(empty->m_countLabel.m_text, CString(u"[]"));
    // A notified post: five parts, and the row button lies over the picture.
    EXPECT_EQ(posts[0]->GetChildCount(), 5);
    EXPECT_EQ(extra->GetChildCount(), 7);
    // Heights are counted from the row's own top, so the taps still hit their parts if the number
    // of rows above changes.
    const int top = posts[0]->m_rect.top;
    Tap(50, top + 40);  // the picture
    Tap(250, top + 20); // the row
    Tap(380, top + 50); // the action button
    EXPECT_EQ(TakeTaps(),
              (std::vector<STapNoted>{Noted(posts[0], NOTIFYPOST_ROW), Noted(posts[0], NOTIFYPOST_ROW),
                                      Noted(posts[0], NOTIFYPOST_ACTION)}));
    // Both additional buttons report the same part, so the listener cannot tell one from the other
    // by it.
    Tap(250, extra->m_rect.top + 110);
    Tap(390, extra->m_rect.top + 110);
    EXPECT_EQ(TakeTaps(),
              (std::vector<STapNoted>{Noted(extra, NOTIFYPOST_OTHER), Noted(extra, NOTIFYPOST_OTHER)}));
    EXPECT_TRUE(TakeCommands().empty());

    // The requests, on the screen in place of the birthdays.
    for (CControl* row : posts) {
        // The menu bar is left on the page, because the last taps of this test go to it.
        m_page->RemoveChild(row);
    }
    m_page->RemoveChild(empty);
    m_page->RemoveChild(extra);
    m_page->RemoveChild(birthdayLine);
    m_y = 72;
    // The number comes from the summary's total, not from the length of the list, so it need not
    // equal the rows shown below.
    ShowCountLine(27, u"이음신청", intro.contact_total_cnt);
    std::vector<CIeumRequestRow*> requests;
    for (int i = 0; i < intro.contacts.GetSize(); ++i) {
        const CIntroContactItem& contact = intro.contacts[i];
        requests.push_back(ShowRequestRow(29 + i, contact.contact_from_name, contact.contact_to_name, 1));
    }
    CIeumRequestRow* shortRow = ShowRequestRow(40, u"한소라", u"김민지", 0);
    ShowRequestRow(41, u"Alexander Longname", u"", 1);
    ShowRequestRow(42, u"아주아주긴이름의친구입니다", u"김민지", 1);
    Screenshot("news-notification-requests");
    EXPECT_EQ(requests[0]->m_firstName.m_text, intro.contacts[0].contact_from_name);
    // A COLORREF holds blue, green, red from high byte to low: here red 0x1A, green 0x1B, blue
    // 0x1C.
    EXPECT_EQ(requests[0]->m_firstName.m_textColor, COLORREF{0x1C1B1A}) << "the sentence's style wins";
    EXPECT_EQ(requests[0]->m_sentenceEnd.m_text, CString(u"과 이음 맺기를 희망합니다."));

    // An ieum request calls its function anywhere on its sentence; the short form takes no tap.
    Tap(200, requests[0]->m_rect.top + 40);
    EXPECT_EQ(TakeTaps(), std::vector<STapNoted>{Noted(requests[0], 0)});
    // Without the sentence only one child is left and the row button has no height, which is why
    // the tap below finds nothing.
    EXPECT_EQ(shortRow->GetChildCount(), 1);
    EXPECT_EQ(shortRow->m_rowButton.GetHeight(), 0);
    EXPECT_TRUE(shortRow->m_sentenceEnd.m_text.IsEmpty());
    Tap(200, shortRow->m_rect.top + 30);
    EXPECT_TRUE(TakeTaps().empty());
    EXPECT_TRUE(TakeCommands().empty());
    // With its callback set the sentence calls it instead, and the parent hears nothing.
    int requestTaps = 0;
    // The callback holds a reference to a local counter, so the row must not be tapped once this
    // test has ended.
    requests[0]->m_tapped.Set([&requestTaps] { ++requestTaps; });
    Tap(200, requests[0]->m_rect.top + 40);
    EXPECT_EQ(requestTaps, 1);
    EXPECT_TRUE(TakeCommands().empty());

    Tap(170, 40);
    Tap(400, 40);
    // Buttons are reported counting from 1. The list holding nothing but the bar's two taps also
    // shows that the request tap above went to the counter alone.
    EXPECT_EQ(TakeTaps(), (std::vector<STapNoted>{{bar, 2}, {bar, 4}}));
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(NewsRows, TheMenuBarMarksTheCurrentScreen)
{
    // In each pair the first number is the normal image of the current button, the second the
    // pressed image of the others. Even buttons use the wide pair, odd ones the narrow.
    const int wide[] = {789, 790};
    const int narrow[] = {793, 794};
    // 0 and 5 lie just outside the four buttons: with them no button gets an image.
    for (int current = 0; current <= 5; ++current) {
        CNewsMenuBar bar;
        bar.SetCurrent(current);
        ASSERT_TRUE(bar.Place(1));
        for (int k = 1; k <= 4; ++k) {
            const CTextButton& button = bar.m_buttons[k - 1];
            const int* images = k % 2 == 0 ? wide : narrow;
            if (current < 1 || current > 4) {
                EXPECT_EQ(button.m_normalImage, nullptr);
                EXPECT_EQ(button.m_pressedImage, nullptr);
            } else if (k == current) {
                // Images are compared by pointer, so this relies on GetSourceImage giving the same
                // object for the same number.
                EXPECT_EQ(button.m_normalImage, GetSourceImage(images[0], 0)) << current;
                EXPECT_EQ(button.m_captionStyle.m_textColor, COLORREF{0});
            } else {
                EXPECT_EQ(button.m_normalImage, nullptr) << current << " " << k;
                EXPECT_EQ(button.m_pressedImage, GetSourceImage(images[1], 0));
                EXPECT_EQ(button.m_captionStyle.m_textColor, COLORREF{0xFFFFFF});
                // The style is a member of the bar itself, so the pointer is good only as long as
                // that bar exists.
                EXPECT_EQ(button.m_pressedStyle, &bar.m_darkStyle);
            }
        }
        // This bar is a local that never goes to the page, so the loop releases it itself; the one
        // below is handed to the page.
        bar.Release();
    }
    auto* bar = new CNewsMenuBar;
    bar->SetCurrent(3);
    bar->Place(1);
    m_page->Put(bar);
    Screenshot("news-menu-bar-comments");
    EXPECT_EQ(bar->m_buttons[2].m_caption, CString(u"댓글"));
}

TEST_F(NewsRows, ACountLineShowsItsCaptionAndNumber)
{
    CCountLine* line = ShowCountLine(13, u"생일이음", 12);
    EXPECT_EQ(line->m_captionLabel.m_text, CString(u"생일이음"));
    EXPECT_EQ(line->m_countLabel.m_text, CString(u"12"));
    // Red 0xDB, green 0x72, blue 0x34, an orange.
    EXPECT_EQ(line->m_countLabel.m_textColor, COLORREF{0x3472DB});
    EXPECT_EQ(line->m_countLabel.m_rect.left, 125);
    // A line that was given no texts and never set up must show nothing, not a zero.
    CCountLine blank;
    EXPECT_TRUE(blank.m_captionLabel.m_text.IsEmpty());
    EXPECT_TRUE(blank.m_countText.IsEmpty());
}

} // namespace
