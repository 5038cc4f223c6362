// COptionsMenu: a screen's options menu as a table: the screen's own entries, each with the
// function choosing it runs, then the closing entries every member screen shares: "  Snap 업로드"
// (the upload tool's question), "  알리미 설정" (the guide page in the browser), "  버젼정보" (the
// version screen; a screen may word it its own way) and "  로그아웃" (the logout questions). The
// popup shows no row for entries naming "Snap 업로드" or "연락하기" but keeps their places, so the
// index it reports is always that of the entry in this table. Every entry runs its own function:
// the closing entries the kit's, the screen's own those the screen gave.
//
// The menu opens over the screen: 272 pixels wide at x 204, one row (64 pixels unless the screen
// says otherwise) for each row the screen plans, its bottom edge a gap above the screen's bottom
// (81 pixels: above the tab bar). A menu with more rows than fit between the screen's top and that
// edge is cut to the whole rows that fit, and its rows scroll.
#pragma once

#include "screens/common/LiveLink.h"
#include "screens/common/Logout.h"

#include "platform/CString.h"

#include <functional>
#include <vector>

class COptionsMenu
{
public:
    static constexpr int kLeft = 204;
    static constexpr int kWidth = 272;
    static constexpr int kRowHeight = 64;
    static constexpr int kBottomGap = 81;

    COptionsMenu() = default;
    COptionsMenu(const COptionsMenu&) = delete;
    COptionsMenu& operator=(const COptionsMenu&) = delete;

    // Starts a new table (the entries of an earlier Show go).
    void Clear();
    // One of the screen's own entries: choosing it runs the function (none: it does nothing).
    void Add(const CString& text, std::function<void()> chosen);
    // What the guide entry among the closing entries does.
    enum class EGuideEntry : unsigned char
    {
        OpensGuide, // the guide page in the browser
        Inert       // nothing
    };

    // The version entry's words unless a screen has its own.
    static constexpr const char16_t* kVersionText = u"  버젼정보";

    // The four closing entries; the logout asks with the texts given.
    void AddClosingEntries(const SLogoutTexts& logout = kMenuLogout,
                           EGuideEntry guide = EGuideEntry::OpensGuide,
                           const char16_t* versionText = kVersionText);
    // Opens the menu over a screen of that height with the rows planned.
    void Show(int screenHeight, int plannedRows, int bottomGap = kBottomGap, int rowHeight = kRowHeight);

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const CString& GetEntryText(int index) const { return m_entries[static_cast<std::size_t>(index)].text; }
    // What choosing the entry at the index does.
    void Choose(int index);

private:
    struct SEntry
    {
        CString text;
        std::function<void()> chosen;
    };

    // The popup's report of the row chosen (ui's popup menu speaks in a function and a user value):
    // the kit's one bridge from it to the menu, which hears it only while it lives.
    static void OnItem(int item, void* link);

    std::vector<SEntry> m_entries;
    CLiveLink m_link{this};
};

// The application id the version screen is opened with.
inline constexpr const char16_t* kProgramAppId = u"W61MO10";
