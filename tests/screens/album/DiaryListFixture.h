// The diary list's tests: the list opened against the local service over a page that receives
// what it hands back, the page read as date headers and rows, the service's own page to compare.
#pragma once

#include "screens/ContentScreenFixture.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/DiaryFolderScreen.h"
#include "screens/album/DiaryItemScreen.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "shell/DiaryPhotoRow.h"
#include "shell/NavKinds.h"
#include "ui/DiaryListPanel.h"
#include "ui/DiaryTextRow.h"
#include "ui/ImageCheckBox.h"
#include "ui/PageNavigator.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "service/api/DiaryListRequest.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The diary list opened for the opening's kind, as the opener of that kind opens it: the kinds
// whose way back hands the opener something in their typed openings, the others plainly.
inline CDiaryListScreen* NewDiaryList(const SDiaryListOpening& list)
{
    switch (list.kind) {
    case EDiaryListKind::ById:
        return new CDiaryListScreen(SDiaryListFor<EDiaryListKind::ById>{.list = list});
    case EDiaryListKind::FromIeumUpdates:
        return new CDiaryListScreen(SDiaryListFor<EDiaryListKind::FromIeumUpdates>{.list = list});
    case EDiaryListKind::EntryNote:
        return new CDiaryListScreen(SDiaryListFor<EDiaryListKind::EntryNote>{.list = list});
    case EDiaryListKind::DeleteList:
        return new CDiaryListScreen(SDiaryListFor<EDiaryListKind::DeleteList>{.list = list});
    default:
        return new CDiaryListScreen(list);
    }
}

class CDiaryListFixture : public CContentScreenFixture
{
protected:
    using Lines = std::vector<std::string>;

    static std::string ToUtf8(const CString& text) { return platform::utf8::FromWideLossy(text.Str()); }

    CDiaryListScreen* Open(const SMember& member, const char16_t* ownerId, const char16_t* ownerName,
                           EDiaryListKind kind = EDiaryListKind::ById,
                           EDiaryListMode mode = EDiaryListMode::List)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SDiaryListOpening>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_callBase = ReceivedCallRecords().size();
        m_opening = {.kind = kind, .mode = mode, .ownerId = ownerId, .ownerName = ownerName};
        EXPECT_TRUE(OpenAndSettle(NewDiaryList(m_opening), nullptr));
        EXPECT_TRUE(WaitForPictures());
        return List();
    }
    CDiaryListScreen* List() { return dynamic_cast<CDiaryListScreen*>(TopPage()); }
    CDiaryListScreen* Settled()
    {
        EXPECT_TRUE(WaitForRequests());
        // The pictures' hand-overs run on the clock; the page shows once they are in.
        EXPECT_TRUE(WaitForPictures());
        EXPECT_TRUE(WaitForScreen(u"CDiaryListScreen"));
        return List();
    }
    CContainer* Panel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CDiaryListScreen::ID_SCROLL_VIEW));
        return view != nullptr ? dynamic_cast<CContainer*>(view->m_content) : nullptr;
    }
    std::vector<CDiaryListPanel*> Groups()
    {
        std::vector<CDiaryListPanel*> groups;
        const CControlPointerList& children = Panel()->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            if (auto* group = dynamic_cast<CDiaryListPanel*>(children.GetNext(at))) {
                groups.push_back(group);
            }
        }
        return groups;
    }
    // Each date header with its rows: "date: time entry comments [line]".
    Lines GroupLines()
    {
        Lines lines;
        for (CDiaryListPanel* group : Groups()) {
            std::string line = ToUtf8(group->m_caption) + ":";
            for (POSITION at = group->m_items.GetHeadPosition(); at != nullptr;) {
                auto* row = dynamic_cast<CDiaryTextRow*>(group->m_items.GetNext(at));
                line += " " + ToUtf8(row->m_entryNumber) + "/" + std::to_string(row->m_commentCount) +
                        (row->m_bottomLine != 0 ? "|" : "");
            }
            lines.push_back(line);
        }
        return lines;
    }
    // The same from the service's own page.
    Lines ServiceLines(const SMember& member, const char16_t* owner, int page,
                       const char16_t* folder = nullptr)
    {
        CDiaryListRequest list;
        list.SetAuthToken(KeyOf(member));
        list.SetOwnerId(owner);
        list.SetFolder(folder);
        list.SetPage(page);
        Lines lines;
        if (!Exchange(list) || list.GetStatus() != 200) {
            return lines;
        }
        const CSimpleArray<CDiaryListItem>& entries = list.GetList().entries;
        for (int i = 0; i < entries.GetSize(); ++i) {
            const CDiaryListItem& entry = entries[i];
            if (i == 0 || entries[i - 1].diary_date != entry.diary_date) {
                lines.push_back(ToUtf8(entry.diary_date) + ":");
            }
            const bool last = i + 1 == entries.GetSize() || entries[i + 1].diary_date != entry.diary_date;
            lines.back() += " " + ToUtf8(entry.diary_seq) + "/" + std::to_string(entry.diary_reply_cnt) +
                            (last ? "|" : "");
        }
        return lines;
    }
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        const auto records = ReceivedCallRecords();
        for (std::size_t i = m_callBase; i < records.size(); ++i) {
            calls.push_back(records[i].method + " " + records[i].target);
        }
        return calls;
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CDiaryListScreen::ID_TITLE_BAR)); }
    CPageNavigator* Navigator()
    {
        auto* navigator = dynamic_cast<CPageNavigator*>(FindById(CDiaryListScreen::ID_NAVIGATOR));
        return navigator != nullptr
                   ? navigator
                   : dynamic_cast<CPageNavigator*>(FindById(CDiaryListScreen::ID_NAVIGATOR, Panel()));
    }
    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CDiaryListScreen::ID_SCROLL_VIEW)), control);
    }
    CDiaryTextRow* RowOf(int index)
    {
        for (CDiaryListPanel* group : Groups()) {
            for (POSITION at = group->m_items.GetHeadPosition(); at != nullptr;) {
                auto* row = dynamic_cast<CDiaryTextRow*>(group->m_items.GetNext(at));
                if (row->m_index == index) {
                    return row;
                }
            }
        }
        return nullptr;
    }
    CPopupMenu* ShowMenu() { return ShowMenuOfTabs(CDiaryListScreen::ID_TAB_BAR); }
    // The first entry of 김민지's diary as its first page lists it to her.
    CDiaryListItem FirstEntryOfMinji()
    {
        CDiaryListRequest page;
        page.SetAuthToken(KeyOf(kMinji));
        page.SetOwnerId(u"minji");
        page.SetPage(1);
        if (!Exchange(page) || page.GetList().entries.GetSize() == 0) {
            ADD_FAILURE() << "김민지's diary lists no entry";
            return {};
        }
        return page.GetList().entries[0];
    }
    // 김민지 logged in over a page of the test's own, and the opening of her first entry alone as a
    // notification opens it (m_opening); the entry.
    CDiaryListItem PrepareFirstEntryAlone()
    {
        LogInAs(kMinji);
        const CDiaryListItem entry = FirstEntryOfMinji();
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_opening = {.kind = EDiaryListKind::Launched, .ownerId = u"minji", .ownerName = u"김민지"};
        m_opening.folderNo.Format(u"%d", entry.diary_folder_no);
        m_opening.itemNo = entry.diary_seq;
        return entry;
    }
    // The first picture of the page's entries, or null.
    CControl* FirstPicture()
    {
        return FindWithin(Panel(), [](CControl* control) {
            return control->m_id == CDiaryPhotoRow::kFirstPictureId &&
                   dynamic_cast<CDiaryPhotoRow*>(control->m_parent) != nullptr;
        });
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    SDiaryListOpening m_opening;
    std::size_t m_callBase = 0;
};
