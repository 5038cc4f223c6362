// vidiziv.azi: the start summary (152), birthdays (154), friend requests (155-160), the
// friends' news (161, 162), new comments (163), the friend list (164-166), profiles (167), main
// ids (168, 169) and the mobile authentication (170).
#include "Routes.h"

#include "ServiceRules.h"
#include "XmlWriter.h"

#include <algorithm>
#include <cstdio>

namespace devservice {

namespace {

// What the service shows in place of a number its owner keeps hidden.
constexpr char kHiddenText[] = "비공개";

// News and new comments look this many days back, and so does the start summary's count of new
// comments, which opens them; its counts of new guestbook entries look fewer.
constexpr int kNewsDays = 30;
constexpr int kSummaryDays = 7;
// Intro looks 7 days ahead and the Birthdays list 30. Today counts as day 0 and the limit itself
// is included, so 7 covers eight dates.
constexpr int kBirthdayDays = 7;
constexpr int kBirthdayListDays = 30;
constexpr int kFriendsPerPage = 5;
constexpr int kNewsFriendsPerPage = 6;
constexpr int kNewsPerPage = 5;
constexpr int kCommentsPerPage = 10;

// The address of a member's home page, as the friend list and the profile give it.
std::string HomePageAddress(const CCallContext& call, const std::string& id)
{
    return "http://" + call.GetHosts().service + "/hmyd/" + id;
}

// The queries compare this stamp with the "written" columns as text, so both must keep the same
// layout, with the year first, for text order to be time order.
std::string Since(const CCallContext& call, int days)
{
    return FormatStamp(AddDays(call.GetNow(), -days));
}

// Days from today to the member's next birthday ("MM-DD"), and that day; -1 when unreadable.
int DaysToBirthday(const LocalTime& today, std::string_view monthDay, LocalTime& next)
{
    // The exact length keeps both substr calls below within the text.
    if (monthDay.size() != 5) {
        return -1;
    }
    // Text that is not a number becomes 0 here, which leaves it to the IsValidDate check in the
    // loop to turn it down.
    const int month = std::atoi(std::string(monthDay.substr(0, 2)).c_str());
    int day = std::atoi(std::string(monthDay.substr(3, 2)).c_str());
    // Two years are enough: the day is either still to come this year or falls in the next. On
    // 2023-12-30, "01-02" lies in the past for 2023, and 2024 gives 3 days.
    for (int year = today.year; year <= today.year + 1; ++year) {
        int useDay = day;
        // In a year without February 29 the birthday counts as the 28th. This is decided anew for
        // each year, so `day` itself stays unchanged: on 2023-03-01, "02-29" is past as 2023-02-28
        // and is then found as 2024-02-29.
        if (month == 2 && day == 29 && !IsValidDate(year, 2, 29)) {
            useDay = 28;
        }
        if (!IsValidDate(year, month, useDay)) {
            return -1;
        }
        LocalTime date;
        date.year = year;
        date.month = month;
        date.day = useDay;
        const int days = DaysBetween(today, date);
        // Zero is accepted, so a birthday today is found as today and not as next year's. `next`
        // is set only on this path and means nothing when the result is -1.
        if (days >= 0) {
            next = date;
            return days;
        }
    }
    return -1;
}

// A friend's row, with the relation name joined in, beside the outcome of DaysToBirthday. Intro
// shows only the days, while the Birthdays list also writes the date with its year.
struct Birthday
{
    CRow friendRow;
    int days = 0;
    LocalTime date;
};

// Works out each friend's next birthday in code, because the members table keeps only month and
// day, and returns those within the limit, nearest first. Intro and Birthdays share it and differ
// in the limit they pass.
std::vector<Birthday> GetBirthdays(CCallContext& call, int withinDays)
{
    std::vector<Birthday> birthdays;
    const std::vector<CRow> friends = call.GetDb().Query(
        "SELECT m.id, m.name, m.birthday, m.solar, m.door, m.propyl_type, f.relation FROM friends f "
        "JOIN members m ON m.id = f.friend WHERE f.member = ? ORDER BY m.id",
        {call.GetMember()});
    for (const CRow& row : friends) {
        Birthday birthday;
        birthday.days = DaysToBirthday(call.GetNow(), row.Get("birthday"), birthday.date);
        // The lower bound drops unreadable birthdays, whose -1 would otherwise pass the upper
        // limit.
        if (birthday.days >= 0 && birthday.days <= withinDays) {
            birthday.friendRow = row;
            birthdays.push_back(std::move(birthday));
        }
    }
    // The rows arrive in id order and the stable sort keeps that order among friends with the same
    // number of days, so entries do not change places between two pages.
    std::stable_sort(birthdays.begin(), birthdays.end(),
                     [](const Birthday& a, const Birthday& b) { return a.days < b.days; });
    return birthdays;
}

// The comments others wrote on the member's photos, diary entries and blog posts, and the
// owners' replies to the member's entries in other guestbooks, newest first, as the columns of
// a new-comments entry (plus "written").
const char kCommentUpdatesSql[] = R"SQL(
SELECT * FROM (
    SELECT r.writer AS comment_id, w.name AS comment_name, 'HY' AS comment_gsvc, '1' AS comment_svc,
        o.name AS comment_svc_text, r.message AS comment_content, substr(r.written, 1, 16) AS comment_write_dt,
        '' AS comment_club_id, p.board_no AS comment_board_no, '2' AS comment_board_type,
        p.pph_no AS comment_item_seq, r.com_no AS comment_item_reply_seq, 0 AS comment_post_seq,
        p.owner AS comment_tid, r.parent_no AS comment_parent_reply_seq, '' AS comment_home_id,
        0 AS comment_comment_seq, 0 AS comment_upper_comment_seq,
        CAST(substr(r.written, 1, 4) AS INTEGER) AS comment_year, r.written AS written
    FROM photo_replies r JOIN photos p ON p.pph_no = r.pph_no JOIN members w ON w.id = r.writer
        JOIN members o ON o.id = p.owner
    WHERE p.owner = ?1 AND r.writer <> ?1 AND r.written >= ?2
    UNION ALL
    SELECT r.writer, w.name, 'HY', '3', o.name, r.message, substr(r.written, 1, 16), '', d.folder_no, '1',
        d.diary_seq, r.reply_seq, 0, d.owner, r.parent_seq, '', 0, 0, CAST(substr(r.written, 1, 4) AS INTEGER),
        r.written
    FROM diary_replies r JOIN diary_entries d ON d.diary_seq = r.diary_seq JOIN members w ON w.id = r.writer
        JOIN members o ON o.id = d.owner
    WHERE d.owner = ?1 AND r.writer <> ?1 AND r.written >= ?2
    UNION ALL
    SELECT c.writer, c.writer_name, 'BL', '100', o.name, c.content, substr(c.written, 1, 16), '', 0, '', 0, 0,
        c.post_seq, '', 0, b.blog_id, c.comment_seq, c.upper_comment_seq, CAST(substr(c.written, 1, 4) AS INTEGER),
        c.written
    FROM blog_comments c JOIN blog_posts p ON p.post_seq = c.post_seq JOIN blogs b ON b.blog_id = p.blog_id
        JOIN members o ON o.id = b.owner
    WHERE b.owner = ?1 AND c.writer <> ?1 AND c.written >= ?2
    UNION ALL
    SELECT g.owner, w.name, 'HY', '400', w.name, r.content, substr(r.written, 1, 16), '', 0, '', g.item_seq,
        r.reply_seq, 0, g.owner, 0, g.owner, 0, 0, g.year, r.written
    FROM guestbook_replies r JOIN guestbook g ON g.item_seq = r.item_seq JOIN members w ON w.id = r.writer
    WHERE g.writer = ?1 AND g.owner <> ?1 AND r.writer = g.owner AND r.written >= ?2
    UNION ALL
    SELECT b.blog_id, r.writer_name, 'BL', '500', o.name, r.content, substr(r.written, 1, 16), '', 0, '',
        r.item_seq, r.reply_no, 0, '', 0, b.blog_id, 0, 0, r.year, r.written
    FROM blog_guestbook r JOIN blog_guestbook e ON e.blog_id = r.blog_id AND e.year = r.year
        AND e.list_no = r.list_no AND e.reply_no = 0
        JOIN blogs b ON b.blog_id = r.blog_id JOIN members o ON o.id = b.owner
    WHERE e.writer = ?1 AND b.owner <> ?1 AND r.reply_no > 0 AND r.written >= ?2
) ORDER BY written DESC
)SQL";

// The union takes its column names from its first SELECT and fills the other four by position, so
// a new column must go into all five at the same place. Intro counts these rows and CommentUpdates
// lists them; both pass kNewsDays, which keeps the count and the list in step.
std::vector<CRow> GetCommentUpdates(CCallContext& call, int days)
{
    // The numbered parameters take the member and the day limit.
    return call.GetDb().Query(kCommentUpdatesSql, {call.GetMember(), Since(call, days)});
}

// Entries the member wrote in the own guestbook do not count as new. Replies are kept in
// guestbook_replies and so stay out of this count.
long long CountNewGuestbookEntries(CCallContext& call, int days)
{
    return call.GetDb().QueryNumber(
        "SELECT count(*) FROM guestbook WHERE owner = ? AND writer <> ? AND written >= ?",
        {call.GetMember(), call.GetMember(), Since(call, days)});
}

// The blog guestbook keeps entries and replies in one table; reply_no = 0 picks the entries, as
// replies have numbers above 0.
long long CountNewBlogGuestbookEntries(CCallContext& call, int days)
{
    return call.GetDb().QueryNumber(
        "SELECT count(*) FROM blog_guestbook g JOIN blogs b ON b.blog_id = g.blog_id "
        "WHERE b.owner = ? AND g.reply_no = 0 AND g.writer <> ? AND g.written >= ?",
        {call.GetMember(), call.GetMember(), Since(call, days)});
}

// The news of one member that a viewer may read: photos and diary entries for a home page,
// blog posts for a blog, newest first (columns of a news entry plus "written").
std::vector<CRow> GetMemberNews(CCallContext& call, const CRow& member, int days)
{
    CDatabase& db = call.GetDb();
    const std::string since = Since(call, days);
    const std::string& viewer = call.GetMember();
    const std::string& owner = member.Get("id");
    // A member whose main id is the blog has only blog posts as news; photos and diary are not
    // looked at. The test for an empty blog_id keeps a member without a blog out of this branch
    // even if main_id were empty too.
    if (!member.Get("blog_id").empty() && member.Get("main_id") == member.Get("blog_id")) {
        // Secret posts are left out for every viewer, the owner included, so this branch needs no
        // CanRead.
        return db.Query("SELECT 'BL' AS bbs_gsvc, '100' AS bbs_svc, title AS bbs_title, "
                        "substr(written, 1, 16) AS bbs_write_dt, '' AS bbs_board_no, '' AS bbs_item_seq, "
                        "post_seq AS bbs_post_seq, written FROM blog_posts "
                        "WHERE blog_id = ? AND secret_yn = 0 AND written >= ? ORDER BY written DESC",
                        {member.Get("blog_id"), since});
    }
    std::vector<CRow> news;
    // Reading rights have two levels: the photo section as a whole is tested here and each photo's
    // folder below. A photo is news only if both let the viewer in.
    if (CanRead(db, viewer, owner, member.GetNumber("photo_bopen"))) {
        // The folder's bopen is selected just for the filter below. It does not reach the answer,
        // since WriteNewsEntry picks its columns by name.
        news = db.Query("SELECT 'HY' AS bbs_gsvc, '1' AS bbs_svc, p.title AS bbs_title, "
                        "substr(p.written, 1, 16) AS bbs_write_dt, p.board_no AS bbs_board_no, "
                        "p.pph_no AS bbs_item_seq, 0 AS bbs_post_seq, p.written, f.bopen FROM photos p "
                        "JOIN photo_folders f ON f.owner = p.owner AND f.board_no = p.board_no "
                        "WHERE p.owner = ? AND p.written >= ?",
                        {owner, since});
        news.erase(std::remove_if(
                       news.begin(), news.end(),
                       [&](const CRow& row) { return !CanRead(db, viewer, owner, row.GetNumber("bopen")); }),
                   news.end());
    }
    if (CanRead(db, viewer, owner, member.GetNumber("diary_bopen"))) {
        // A diary entry has no title here, so the first 30 characters of its text serve as one.
        // For text, substr counts characters and not bytes, so Korean text is not cut inside a
        // letter. Picture markers are taken out later, in WriteNewsEntry, so the title shown can
        // be shorter.
        std::vector<CRow> diary = db.Query(
            "SELECT 'HY' AS bbs_gsvc, '3' AS bbs_svc, substr(d.content, 1, 30) AS bbs_title, "
            "substr(d.written, 1, 16) AS bbs_write_dt, d.folder_no AS bbs_board_no, "
            "d.diary_seq AS bbs_item_seq, 0 AS bbs_post_seq, d.written, f.bopen FROM diary_entries d "
            "JOIN diary_folders f ON f.owner = d.owner AND f.folder_no = d.folder_no "
            "WHERE d.owner = ? AND d.written >= ?",
            {owner, since});
        for (CRow& row : diary) {
            if (CanRead(db, viewer, owner, row.GetNumber("bopen"))) {
                news.push_back(std::move(row));
            }
        }
    }
    // Neither query above sorts, so this puts photos and diary entries into one order.
    // GetFriendsWithNews relies on it when it takes the first row as the newest. With equal
    // stamps, photos stay ahead of diary entries.
    std::stable_sort(news.begin(), news.end(),
                     [](const CRow& a, const CRow& b) { return a.Get("written") > b.Get("written"); });
    return news;
}

// Takes rows of all three kinds, because GetMemberNews gives their columns the same names. Only
// diary entries, marked "3", can have picture markers in the title, as theirs is cut from the
// entry's text.
void WriteNewsEntry(CXmlWriter& xml, const CRow& row)
{
    const std::string title =
        row.Get("bbs_svc") == "3" ? StripPictureMarkers(row.Get("bbs_title")) : row.Get("bbs_title");
    xml.Element("bbs_gsvc", row.Get("bbs_gsvc"))
        .Element("bbs_svc", row.Get("bbs_svc"))
        .Element("bbs_title", title)
        .Element("bbs_write_dt", row.Get("bbs_write_dt"))
        .Open("bbs_info")
        .Element("bbs_board_no", row.Get("bbs_board_no"))
        .Element("bbs_item_seq", row.Get("bbs_item_seq"))
        .Element("bbs_post_seq", row.Get("bbs_post_seq"))
        .Close();
}

// The friends of the member with news in the last days, the most recent news first.
std::vector<CRow> GetFriendsWithNews(CCallContext& call)
{
    // Each friend is kept with the stamp of the newest item, which serves only as the sort key and
    // is dropped at the end.
    std::vector<std::pair<std::string, CRow>> found;
    const std::vector<CRow> friends =
        call.GetDb().Query("SELECT m.*, f.relation FROM friends f JOIN members m ON m.id = f.friend WHERE "
                           "f.member = ? ORDER BY m.id",
                           {call.GetMember()});
    for (const CRow& row : friends) {
        // Runs the news queries once per friend, with the caller as the viewer, so a friend whose
        // news the caller may not read is left out. FriendNews uses the same day limit, so it
        // shows the items that put a friend on this list.
        const std::vector<CRow> news = GetMemberNews(call, row, kNewsDays);
        if (!news.empty()) {
            found.emplace_back(news.front().Get("written"), row);
        }
    }
    // Stamps are compared as text, latest first. Friends with equal stamps stay in id order, as
    // the query returned them.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CRow> rows;
    for (auto& item : found) {
        rows.push_back(std::move(item.second));
    }
    return rows;
}

// Builds the counts from the same functions that feed the full lists, so a count and the page it
// opens follow the same rules. The birthdays differ: this summary looks fewer days ahead than the
// Birthdays list.
CAnswer Intro(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    const std::vector<Birthday> birthdays = GetBirthdays(call, kBirthdayDays);
    // The aliases are the element names of the answer: the loop below hands each row to Columns as
    // it is, so renaming an alias changes the XML.
    const std::vector<CRow> requests = db.Query(
        "SELECT r.sender AS contact_from_id, s.name AS contact_from_name, t.name AS contact_to_name, "
        "r.relation_from AS contact_from_relationname, r.relation_to AS contact_to_relationname, "
        "r.change AS contact_flag, r.content AS contact_comment FROM friend_requests r "
        "JOIN members s ON s.id = r.sender JOIN members t ON t.id = r.receiver "
        "WHERE r.receiver = ? ORDER BY r.written DESC",
        {call.GetMember()});
    CXmlWriter xml;
    xml.Open("data")
        .Element("update_visitbook_total_cnt", CountNewGuestbookEntries(call, kSummaryDays))
        .Element("update_blog_visitbook_total_cnt", CountNewBlogGuestbookEntries(call, kSummaryDays))
        .Element("update_comment_total_cnt",
                 static_cast<long long>(GetCommentUpdates(call, kNewsDays).size()))
        .Element("update_onedegree_total_cnt", static_cast<long long>(GetFriendsWithNews(call).size()))
        .Element("birthday_ieum_total_cnt", static_cast<long long>(birthdays.size()))
        .Element("birthday_ieum_cnt", static_cast<long long>(birthdays.size()))
        .Open("birthday_ieum_list");
    // The birthdays are written one after another without an element around each, so every group
    // of five starts with its birthday_ieum_id and the order of the elements must stay. Total and
    // count are equal because the summary has no pages.
    for (const Birthday& birthday : birthdays) {
        xml.Element("birthday_ieum_id", birthday.friendRow.Get("id"))
            .Element("birthday_ieum_name", birthday.friendRow.Get("name"))
            .Element("birthday_ieum_r_name", birthday.friendRow.Get("relation"))
            .Element("birthday_ieum_d_day", birthday.days)
            .Element("birthday_ieum_door_img", GetDoorUrl(call, birthday.friendRow));
    }
    xml.Close()
        .Element("contact_total_cnt", static_cast<long long>(requests.size()))
        .Element("contact_cnt", static_cast<long long>(requests.size()))
        .Open("contact_list");
    for (const CRow& request : requests) {
        xml.Columns(request);
    }
    return XmlAnswer(xml.Finish());
}

// Sorts out the whole list first and then cuts one page from it, since the days are worked out in
// code and the database cannot do the paging.
CAnswer Birthdays(CCallContext& call)
{
    const std::vector<Birthday> birthdays = GetBirthdays(call, kBirthdayListDays);
    const PageWindow window =
        GetPageWindow(static_cast<long long>(birthdays.size()), call.GetPage("page"), 10);
    CXmlWriter xml;
    // Both ends are held to the size of the list, so an offset past the end gives an empty page
    // instead of a bad index. With 23 birthdays, offset 20 and size 10, the page runs from 20 up
    // to 23 and p_num is 3.
    const int first = std::min(window.offset, static_cast<int>(birthdays.size()));
    const int last = std::min(first + window.size, static_cast<int>(birthdays.size()));
    xml.Open("data")
        .Element("tot_num", static_cast<long long>(birthdays.size()))
        .Element("tot_page", window.pages)
        .Element("p_page", window.page)
        .Element("p_num", last - first);
    for (int i = first; i < last; ++i) {
        const Birthday& birthday = birthdays[static_cast<std::size_t>(i)];
        // A date such as "2024-02-29" takes 10 characters and the closing zero, so 16 bytes are
        // enough; snprintf would cut a longer text rather than write past the end.
        char date[16];
        std::snprintf(date, sizeof(date), "%04d-%02d-%02d", birthday.date.year, birthday.date.month,
                      birthday.date.day);
        // Unlike in Intro, each birthday has an element of its own here.
        xml.Open("birthday")
            .Element("ie_id", birthday.friendRow.Get("id"))
            .Element("ie_name", birthday.friendRow.Get("name"))
            .Element("birthday_limit", birthday.days)
            .Element("birthday_real", date)
            .Element("solar", birthday.friendRow.Get("solar"))
            .Element("relationname", birthday.friendRow.Get("relation"))
            .Element("door_img", GetDoorUrl(call, birthday.friendRow))
            .Close();
    }
    return XmlAnswer(xml.Finish());
}

// A new relation, or (for members already related, and always with `change`) new names for it.
CAnswer SendFriendRequest(CCallContext& call, bool change)
{
    CDatabase& db = call.GetDb();
    const std::string& target = call.GetParam("member");
    // Tested before the lookup, so the member's own id gets this message and no row can relate a
    // member to themselves.
    if (target == call.GetMember()) {
        return StatusAnswer(400, "자기 자신에게는 이음을 신청할 수 없습니다.");
    }
    if (GetMember(db, target).IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    CXmlBody body;
    if (!call.ReadBody(body)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    // Whether the two are related decides what is stored, not the route used: a plain request to
    // an existing friend is saved with change = 1 and must then be accepted or rejected through
    // the change routes.
    const bool related = IsFriend(db, call.GetMember(), target);
    if (change && !related) {
        return StatusAnswer(400, "이음이 아닌 회원입니다.");
    }
    // relation_to is the name the sender will see for the receiver, and relation_from the one the
    // receiver will see for the sender; AcceptRequest hands them out that way. OR REPLACE lets a
    // new request take the place of a row with the same unique key instead of failing.
    db.Run("INSERT OR REPLACE INTO friend_requests(sender, receiver, relation_to, relation_from, content, "
           "change, "
           "written) VALUES(?, ?, ?, ?, ?, ?, ?)",
           {call.GetMember(), target, body.GetText("relation_to"), body.GetText("relation_from"),
            body.GetText("content"), related ? 1 : 0, call.GetStamp()});
    return DataAnswer();
}

// Here {member} in the path is the sender and the caller is the receiver, the reverse of
// SendFriendRequest, so members can only answer requests sent to them. The change flag must match
// too, which keeps new relations and renamings apart.
CRow FindRequest(CCallContext& call, int change)
{
    return call.GetDb().QueryRow(
        "SELECT * FROM friend_requests WHERE sender = ? AND receiver = ? AND change = ?",
        {call.GetParam("member"), call.GetMember(), change});
}

// Carries out a request the caller has received. A relation is stored as two rows, one for each
// side, and both are written here along with the removal of the request.
CAnswer AcceptRequest(CCallContext& call, int change)
{
    CDatabase& db = call.GetDb();
    const CRow request = FindRequest(call, change);
    if (request.IsEmpty()) {
        return StatusAnswer(404, "이음 신청이 없습니다.");
    }
    const std::string& sender = request.Get("sender");
    const std::string& me = call.GetMember();
    // The two rows and the removal of the request belong together. Without the transaction, a
    // failure halfway could leave a relation that only one side has, or a request that is still
    // open after it took effect.
    CTransaction transaction(db);
    if (change == 0) {
        // Each side files the new friend in their own default group. min over no rows is NULL,
        // which coalesce turns into group 1, so a member without a default group still gets a
        // number.
        const long long myGroup = db.QueryNumber(
            "SELECT coalesce(min(group_no), 1) FROM friend_groups WHERE member = ? AND is_default = 1", {me});
        const long long theirGroup = db.QueryNumber(
            "SELECT coalesce(min(group_no), 1) FROM friend_groups WHERE member = ? AND is_default = 1",
            {sender});
        // The accepting member's row takes relation_from, the sender's row below takes
        // relation_to. Swapping them would show each side the name meant for the other.
        db.Run(
            "INSERT OR REPLACE INTO friends(member, friend, group_no, relation, since) VALUES(?, ?, ?, ?, ?)",
            {me, sender, myGroup, request.Get("relation_from"), call.GetStamp()});
        db.Run(
            "INSERT OR REPLACE INTO friends(member, friend, group_no, relation, since) VALUES(?, ?, ?, ?, ?)",
            {sender, me, theirGroup, request.Get("relation_to"), call.GetStamp()});
    } else {
        // A change touches only the two names; the groups and the date the relation began stay as
        // they were.
        db.Run("UPDATE friends SET relation = ? WHERE member = ? AND friend = ?",
               {request.Get("relation_from"), me, sender});
        db.Run("UPDATE friends SET relation = ? WHERE member = ? AND friend = ?",
               {request.Get("relation_to"), sender, me});
    }
    // Removed by its number, so other requests between the same members are not touched, and a
    // second accept of this one finds nothing and gets 404.
    db.Run("DELETE FROM friend_requests WHERE request_no = ?", {request.Get("request_no")});
    transaction.Commit();
    return DataAnswer();
}

// Only the request goes; the friends table is not touched, so after a rejected change both sides
// keep their old names for each other. One statement needs no transaction.
CAnswer RejectRequest(CCallContext& call, int change)
{
    const CRow request = FindRequest(call, change);
    if (request.IsEmpty()) {
        return StatusAnswer(404, "이음 신청이 없습니다.");
    }
    call.GetDb().Run("DELETE FROM friend_requests WHERE request_no = ?", {request.Get("request_no")});
    return DataAnswer();
}

// Lists the friends who have news, not the news itself, which FriendNews gives for one member. No
// friend with news is answered without content rather than with an empty list.
CAnswer FriendsNews(CCallContext& call)
{
    const std::vector<CRow> friends = GetFriendsWithNews(call);
    if (friends.empty()) {
        return NoContentAnswer();
    }
    const PageWindow window =
        GetPageWindow(static_cast<long long>(friends.size()), call.GetPage("page"), kNewsFriendsPerPage);
    // Limits both ends to the list, as in Birthdays: with 8 friends, offset 6 and size 6, the page
    // holds entries 6 and 7 and p_ie_no is 2.
    const int first = std::min(window.offset, static_cast<int>(friends.size()));
    const int last = std::min(first + window.size, static_cast<int>(friends.size()));
    CXmlWriter xml;
    xml.Open("data")
        .Element("f_up_no", static_cast<long long>(friends.size()))
        .Element("f_pg_no", window.pages)
        .Element("p_pg_no", window.page)
        .Element("p_ie_no", last - first);
    for (int i = first; i < last; ++i) {
        const CRow& row = friends[static_cast<std::size_t>(i)];
        xml.Open("ie_up")
            .Element("ie_id", row.Get("id"))
            .Element("ie_name", row.Get("name"))
            .Element("ie_r_name", row.Get("relation"))
            .Element("ie_door_img", GetDoorUrl(call, row))
            .Close();
    }
    return XmlAnswer(xml.Finish());
}

// Gives one member's news as the caller may see it. The member need not be a friend: the relation
// name is looked up for display only, and what is shown depends on the checks in GetMemberNews.
CAnswer FriendNews(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    const CRow member = GetMember(db, call.GetParam("member"));
    if (member.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    const std::vector<CRow> news = GetMemberNews(call, member, kNewsDays);
    // Having nothing new and having nothing the caller may read lead to the same answer.
    if (news.empty()) {
        return NoContentAnswer();
    }
    const PageWindow window =
        GetPageWindow(static_cast<long long>(news.size()), call.GetPage("page"), kNewsPerPage);
    const int first = std::min(window.offset, static_cast<int>(news.size()));
    const int last = std::min(first + window.size, static_cast<int>(news.size()));
    // A main id other than the member's own id means that the blog is the home, told as hometype
    // "2"; a home page is "1".
    const bool blogHome = member.Get("main_id") != member.Get("id");
    CXmlWriter xml;
    xml.Open("data")
        .Open("response")
        .Element("response_no", "1")
        .Element("ie_name", member.Get("name"))
        .Element("ie_relation", db.QueryRow("SELECT relation FROM friends WHERE member = ? AND friend = ?",
                                            {call.GetMember(), member.Get("id")})
                                    .Get("relation"))
        .Element("hometype", blogHome ? "2" : "1")
        .Element("main_id", member.Get("main_id"))
        .Element("tot_count", static_cast<long long>(news.size()))
        .Element("count", last - first)
        .Element("tot_page", window.pages)
        .Element("page", window.page)
        .Open("update_bbs_list");
    for (int i = first; i < last; ++i) {
        WriteNewsEntry(xml, news[static_cast<std::size_t>(i)]);
    }
    return XmlAnswer(xml.Finish());
}

// Loads all new comments of the period and cuts the page in code, so tot_count is simply the size
// of the list.
CAnswer CommentUpdates(CCallContext& call)
{
    const std::vector<CRow> comments = GetCommentUpdates(call, kNewsDays);
    if (comments.empty()) {
        return NoContentAnswer();
    }
    const PageWindow window =
        GetPageWindow(static_cast<long long>(comments.size()), call.GetPage("page"), kCommentsPerPage);
    const int first = std::min(window.offset, static_cast<int>(comments.size()));
    const int last = std::min(first + window.size, static_cast<int>(comments.size()));
    CXmlWriter xml;
    xml.Open("data")
        .Element("tot_count", static_cast<long long>(comments.size()))
        .Element("count", last - first)
        .Element("tot_page", window.pages)
        .Element("page", window.page)
        .Open("comment_list");
    for (int i = first; i < last; ++i) {
        xml.Open("comment_info");
        // Column names become element names, so the aliases in kCommentUpdatesSql define this part
        // of the answer. "written" is there only for the sorting and is left out; the reader gets
        // comment_write_dt, the same stamp cut to 16 characters.
        for (const auto& [name, value] : comments[static_cast<std::size_t>(i)].GetColumns()) {
            if (name != "written") {
                xml.Element(name, value);
            }
        }
        xml.Close();
    }
    return XmlAnswer(xml.Finish());
}

// Serves both the full list and the list of one group. Here the database does the paging, unlike
// in the news and birthday lists.
CAnswer FriendList(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    const std::string& me = call.GetMember();
    long long group = 0;
    // The route without a group gives an empty parameter and leaves 0, which stands for all
    // groups. A parameter that is present but not a number is refused.
    if (!call.GetParam("group").empty() && !ReadNumber(call.GetParam("group"), group)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    const std::string keyword = call.GetQuery("keyword");
    // The keyword may stand anywhere in the name, the relation or the id. An empty keyword
    // switches the search off through the ?3 = '' test in the queries.
    const std::string pattern = "%" + keyword + "%";
    // This count and the query for the page below must keep the same conditions, or the number of
    // pages would not fit the rows. The numbered parameters let one value be used in several
    // places.
    const long long total =
        db.QueryNumber("SELECT count(*) FROM friends f JOIN members m ON m.id = f.friend WHERE f.member = ?1 "
                       "AND (?2 = 0 OR f.group_no = ?2) AND (?3 = '' OR m.name LIKE ?4 OR f.relation LIKE ?4 "
                       "OR m.id LIKE ?4)",
                       {me, group, keyword, pattern});
    const PageWindow window = GetPageWindow(total, call.GetPage("page"), kFriendsPerPage);
    const std::vector<CRow> friends = db.Query("SELECT m.*, f.relation, f.concern FROM friends f JOIN "
                                               "members m ON m.id = f.friend WHERE f.member = ?1 "
                                               "AND (?2 = 0 OR f.group_no = ?2) AND (?3 = '' OR m.name LIKE "
                                               "?4 OR f.relation LIKE ?4 OR m.id LIKE ?4) "
                                               "ORDER BY m.name LIMIT ?5 OFFSET ?6",
                                               {me, group, keyword, pattern, window.size, window.offset});
    // The aliases again become element names through Columns. "default" is an SQL keyword and
    // needs its quotes to serve as a name.
    const std::vector<CRow> groups =
        db.Query("SELECT group_no AS group_number, name AS group_name, CASE is_default WHEN 1 THEN 'y' ELSE "
                 "'n' END AS "
                 "\"default\" FROM friend_groups WHERE member = ? ORDER BY group_no",
                 {me});
    // Group 0 has no row of its own in friend_groups, so its name is set here instead of being
    // looked up.
    const std::string groupName =
        group == 0
            ? std::string("전체")
            : db.QueryRow("SELECT name FROM friend_groups WHERE member = ? AND group_no = ?", {me, group})
                  .Get("name");
    CXmlWriter xml;
    xml.Open("data").Open("group_information");
    for (const CRow& row : groups) {
        xml.Columns(row);
    }
    xml.Close()
        .Element("group_no", group)
        .Element("group_nm", groupName)
        .Element("onedegree_tot_page", window.pages)
        .Open("onedegree_list")
        .Element("tot_count", total);
    // Friends follow one another without an element around each, so onedegree_id must stay first
    // to mark where a friend begins.
    for (const CRow& row : friends) {
        // One flag drives both elements, so a number is sent only along with "y"; otherwise the
        // fixed hidden text takes its place.
        const bool phoneOpen = row.GetNumber("cellphone_open") != 0;
        xml.Element("onedegree_id", row.Get("id"))
            .Element("onedegree_nm", row.Get("name"))
            .Element("onedegree_nicknm", row.Get("relation"))
            .Element("onedegree_cpage", window.page)
            .Element("onedegree_concern", row.Get("concern"))
            .Element("onedegree_hcellphone_open", phoneOpen ? "y" : "n")
            .Element("onedegree_hcellphone", phoneOpen ? row.Get("cellphone") : std::string(kHiddenText))
            .Element("onedegree_hp_address", HomePageAddress(call, row.Get("id")))
            .Element("onedegree_door_img", GetDoorUrl(call, row));
    }
    return XmlAnswer(xml.Finish());
}

// A profile's "bopen": "4" for a member the caller may ask for an ieum (neither the caller nor one
// of the caller's ieums), "1" otherwise.
const char* ProfileRelationValue(CDatabase& db, const std::string& caller, const std::string& member)
{
    // The caller's own id is tested first, so the own profile gives "1" without a query.
    return caller != member && !IsFriend(db, caller, member) ? "4" : "1";
}

// Shows a member's profile to any member, friend or not. Each private field goes out as a pair,
// the open flag and the value, and a closed value is replaced before it is written.
CAnswer Profile(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    const CRow member = GetMember(db, call.GetParam("member"));
    if (member.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    // A field's flag and value must be asked with the same column name; with different ones the
    // answer could say "n" and still carry the value. A flag of 0 means hidden.
    const auto shown = [&](const char* flag, const std::string& value) {
        return member.GetNumber(flag) != 0 ? value : std::string(kHiddenText);
    };
    const auto openText = [&](const char* flag) { return member.GetNumber(flag) != 0 ? "y" : "n"; };
    // The birthday as year, month and day separated by '.' (the members keep "MM-DD").
    std::string monthDay = member.Get("birthday");
    // Year 1985 and "03-09" become "1985.03.09". The whole date depends on birth_open, so a hidden
    // birthday does not give away the year either.
    std::replace(monthDay.begin(), monthDay.end(), '-', '.');
    const std::string birthday = std::to_string(member.GetNumber("birth_year")) + "." + monthDay;
    CXmlWriter xml;
    xml.Open("data")
        .Element("hp_id", member.Get("id"))
        .Element("relation_name", db.QueryRow("SELECT relation FROM friends WHERE member = ? AND friend = ?",
                                              {call.GetMember(), member.Get("id")})
                                      .Get("relation"))
        .Element("door_img", GetDoorUrl(call, member))
        .Element("propyl_type", member.Get("propyl_type"))
        .Element("bopen", ProfileRelationValue(db, call.GetMember(), member.Get("id")))
        .Element("profile_name", member.Get("name"))
        .Element("profile_sex", member.Get("sex"))
        .Element("profile_birthopen", openText("birth_open"))
        .Element("profile_birthday", shown("birth_open", birthday))
        .Element("profile_emailopen", openText("email_open"))
        .Element("profile_email", shown("email_open", member.Get("email")))
        .Element("profile_bloodopen", openText("blood_open"))
        .Element("profile_blood", shown("blood_open", member.Get("blood")))
        .Element("profile_home_telephoneopen", openText("home_phone_open"))
        .Element("profile_home_telephone", shown("home_phone_open", member.Get("home_phone")))
        .Element("profile_cellphone_open", openText("cellphone_open"))
        .Element("profile_cellphone", shown("cellphone_open", member.Get("cellphone")))
        .Element("profile_hmyd_address", HomePageAddress(call, member.Get("id")));
    return XmlAnswer(xml.Finish());
}

// The main id of a member, asked by member id or by the id of the member's blog.
CAnswer MainIdOf(CCallContext& call, const std::string& id)
{
    // The member id is tried first, so an id that is both a member's and a blog's means the
    // member. The row is not const because the blog's owner may replace it below.
    CRow member = GetMember(call.GetDb(), id);
    if (member.IsEmpty()) {
        const CRow blog = call.GetDb().QueryRow("SELECT owner FROM blogs WHERE blog_id = ?", {id});
        if (!blog.IsEmpty()) {
            member = GetMember(call.GetDb(), blog.Get("owner"));
        }
    }
    // One test covers both misses: an id that is neither a member nor a blog, and a blog whose
    // owner has no member row.
    if (member.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    CXmlWriter xml;
    xml.Open("data").Open("list").Element("main_id", member.Get("main_id"));
    return XmlAnswer(xml.Finish());
}

// Answers about the caller only; the {argument} part of the route is not read. The "id" element
// carries the login name, not the member id that the other answers use.
CAnswer MobileAuth(CCallContext& call)
{
    const CRow member = GetMember(call.GetDb(), call.GetMember());
    CXmlWriter xml;
    xml.Open("data")
        .Element("id", member.Get("login"))
        .Element("carrier", member.Get("carrier"))
        .Element("name", member.Get("name"))
        .Element("email", member.Get("email"));
    return XmlAnswer(xml.Finish());
}

} // namespace

// Ties the paths to the functions above. The placeholder names {member} and {group} must stay as
// they are, since the functions ask for them by name.
void AddMemberRoutes(CRouter& router)
{
    const MemberCallAdder add{router};
    add("GET", "vidiziv.azi/intro", Intro);
    add("GET", "vidiziv.azi/ieum/birthday", Birthdays);
    // The four request functions serve two routes each and take a second argument for it; these
    // small lambdas fix that argument so that they fit the handler's form.
    add("POST", "vidiziv.azi/ieum/req/{member}",
        [](CCallContext& call) { return SendFriendRequest(call, false); });
    add("POST", "vidiziv.azi/ieum/change/{member}",
        [](CCallContext& call) { return SendFriendRequest(call, true); });
    add("POST", "vidiziv.azi/ieum/req/{member}/accept",
        [](CCallContext& call) { return AcceptRequest(call, 0); });
    // The same path as the sending route, but {member} now names the sender: POST sends a request
    // to that member, DELETE rejects the one that came from there.
    add("DELETE", "vidiziv.azi/ieum/req/{member}", [](CCallContext& call) { return RejectRequest(call, 0); });
    add("POST", "vidiziv.azi/ieum/change/{member}/accept",
        [](CCallContext& call) { return AcceptRequest(call, 1); });
    add("DELETE", "vidiziv.azi/ieum/change/{member}",
        [](CCallContext& call) { return RejectRequest(call, 1); });
    add("GET", "vidiziv.azi/update/ieum", FriendsNews);
    add("GET", "vidiziv.azi/update/ieum/{member}", FriendNews);
    add("GET", "vidiziv.azi/update/comment", CommentUpdates);
    add("GET", "vidiziv.azi/ieum", FriendList);
    // The same function as the route above; only the group parameter, empty there, tells the two
    // apart.
    add("GET", "vidiziv.azi/ieum/group/{group}", FriendList);
    // This pattern also fits "ieum/birthday", which has its own handler and is added further up.
    add("GET", "vidiziv.azi/ieum/{member}", Profile);
    // Without a member in the path the question is about the caller, so the caller's own id is
    // passed on.
    add("GET", "vidiziv.azi/mainid", [](CCallContext& call) { return MainIdOf(call, call.GetMember()); });
    add("GET", "vidiziv.azi/mainid/{member}",
        [](CCallContext& call) { return MainIdOf(call, call.GetParam("member")); });
    add("GET", "vidiziv.azi/mobile/auth/{argument}", MobileAuth);
}

} // namespace devservice
