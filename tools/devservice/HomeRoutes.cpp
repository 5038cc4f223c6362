// hmyd.svc: a home page's main data (106), its guestbook (107, 110-113) and the access check of
// a home page post (133).
#include "Routes.h"

#include "ServiceRules.h"
#include "XmlWriter.h"

namespace devservice {

namespace {

constexpr int kNewDays = 7;
constexpr int kNewsDays = 28;
constexpr int kGuestbookPerPage = 10;
constexpr char kSecretText[] = "비밀글입니다.";
constexpr char kGuestbookNotice[] = "따뜻한 한마디 남겨주세요.";

// The stamp `days` days before the call's present time. It is compared as text with the `written`
// columns, both in SQL and in CountSince, so it has to have the same layout as they do.
std::string Since(const CCallContext& call, int days)
{
    return FormatStamp(AddDays(call.GetNow(), -days));
}

// The items of one of the owner's boards that the viewer may see: none when the board (its open
// value the member's boardOpenColumn) is closed to the viewer, else the rows of the query (its
// value: the owner) whose folder lets the viewer in ("folder_open").
std::vector<CRow> GetVisibleItems(CCallContext& call, const CRow& owner, std::string_view boardOpenColumn,
                                  std::string_view query)
{
    // A closed board ends here, before the query runs. In an open board each item is still judged
    // by its folder, so both levels must let the viewer in.
    if (!CanRead(call.GetDb(), call.GetMember(), owner.Get("id"), owner.GetNumber(boardOpenColumn))) {
        return {};
    }
    // The query must have one placeholder, for the owner, and must return the folder's open value
    // under the name folder_open, the column KeepReadable is told to look at.
    return KeepReadable(call, owner.Get("id"), call.GetDb().Query(query, {owner.Get("id")}), "folder_open");
}

// The photos of the owner that the viewer may see, newest first.
std::vector<CRow> GetVisiblePhotos(CCallContext& call, const CRow& owner)
{
    // The join adds the folder's bopen to each photo; a photo without a matching folder row drops
    // out. HomeMain relies on the order, since it takes the first rows as its picture stories, and
    // pph_no settles the order of photos with equal stamps.
    return GetVisibleItems(
        call, owner, "photo_bopen",
        "SELECT p.*, f.bopen AS folder_open FROM photos p JOIN photo_folders f ON f.owner = p.owner AND "
        "f.board_no = p.board_no WHERE p.owner = ? ORDER BY p.written DESC, p.pph_no DESC");
}

// The diary entries of the owner that the viewer may see, newest first.
std::vector<CRow> GetVisibleDiary(CCallContext& call, const CRow& owner)
{
    return GetVisibleItems(
        call, owner, "diary_bopen",
        "SELECT d.*, f.bopen AS folder_open FROM diary_entries d JOIN diary_folders f ON f.owner = d.owner "
        "AND f.folder_no = d.folder_no WHERE d.owner = ? ORDER BY d.written DESC, d.diary_seq DESC");
}

// Counts the rows written at `since` or later. The stamps are compared as text, which works only
// while their text order is also their order in time.
long long CountSince(const std::vector<CRow>& rows, const std::string& since)
{
    long long count = 0;
    for (const CRow& row : rows) {
        count += row.Get("written") >= since ? 1 : 0;
    }
    return count;
}

void CountVisit(CCallContext& call, const CRow& owner)
{
    // Members opening their own page do not raise its counters.
    if (call.GetMember() == owner.Get("id")) {
        return;
    }
    const std::string today = DayText(call.GetStamp());
    // The CASE sees the visit_day from before the update, so the first visit of a new day starts
    // the day's count again. With visit_day yesterday, to_visit 12 and tot_visit 340, a visit
    // today leaves 1 and 341, and the next one today 2 and 342.
    call.GetDb().Run("UPDATE members SET to_visit = CASE WHEN visit_day = ?1 THEN to_visit + 1 ELSE 1 END, "
                     "tot_visit = tot_visit + 1, visit_day = ?1 WHERE id = ?2",
                     {today, owner.Get("id")});
}

// Counts the visit, gathers what the viewer may see, then writes the figures, up to three picture
// stories and up to five recent posts, in that order. The photo and diary totals are the sizes of
// the filtered lists, so two viewers can get different numbers for the same page.
CAnswer HomeMain(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    CRow owner = GetMember(db, call.GetParam("owner"));
    if (owner.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    CountVisit(call, owner);
    // The row is read again because CountVisit has changed it in the database: to_visit and
    // tot_visit in the answer then include this visit.
    owner = GetMember(db, owner.Get("id"));
    const std::string& viewer = call.GetMember();
    const std::string& ownerId = owner.Get("id");
    const std::string since = Since(call, kNewDays);
    const std::vector<CRow> photos = GetVisiblePhotos(call, owner);
    const std::vector<CRow> diary = GetVisibleDiary(call, owner);
    const bool guestbookOpen = CanRead(db, viewer, ownerId, owner.GetNumber("visit_bopen"));
    const long long guestbookTotal =
        db.QueryNumber("SELECT count(*) FROM guestbook WHERE owner = ?", {ownerId});
    const long long guestbookNew =
        db.QueryNumber("SELECT count(*) FROM guestbook WHERE owner = ? AND written >= ?", {ownerId, since});
    // The photos come newest first, so the stories are the newest three that the viewer may see,
    // or fewer when there are not that many.
    const int stories = static_cast<int>(std::min<std::size_t>(photos.size(), 3));
    // The mosaic layouts of one, two and three pictures; members with three pictures differ.
    const int threeLayouts[] = {2, 3, 4, 7};
    // With three stories the member's cmn picks the layout: a cmn of 6 gives 6 % 4 = 2 and so
    // layout 4. Two stories give 6, one gives 5, and none gives 0, together with a
    // photo_story_bopen of 0.
    const int layout = stories == 3   ? threeLayouts[owner.GetNumber("cmn") % 4]
                       : stories == 2 ? 6
                       : stories == 1 ? 5
                                      : 0;

    CXmlWriter xml;
    // The elements ending in _bopen say whether this viewer may read the board, as 1 or 0; the
    // stored open value itself is not sent. photo_story_cnt is the number from GetToldStoryCount
    // when there is one, else the number of stories written below, so the two can differ.
    xml.Open("data")
        .Element("hp_title", owner.Get("hp_title"))
        .Element("door_img", GetDoorUrl(call, owner))
        .Element("propyl_type", owner.Get("propyl_type"))
        .Element("to_visit", owner.Get("to_visit"))
        .Element("tot_visit", owner.Get("tot_visit"))
        .Element("ma_name", owner.Get("name"))
        .Element("ma_com", owner.Get("ma_com"))
        .Element("visit_bopen", guestbookOpen ? 1 : 0)
        .Element("photo_bopen", CanRead(db, viewer, ownerId, owner.GetNumber("photo_bopen")) ? 1 : 0)
        .Element("diary_bopen", CanRead(db, viewer, ownerId, owner.GetNumber("diary_bopen")) ? 1 : 0)
        .Element("new_photo_cnt", CountSince(photos, since))
        .Element("new_visitbook_cnt", guestbookNew)
        .Element("new_diary_cnt", CountSince(diary, since))
        .Element("total_photo_cnt", static_cast<long long>(photos.size()))
        .Element("total_visitbook_cnt", guestbookTotal)
        .Element("total_diary_cnt", static_cast<long long>(diary.size()))
        .Element("photo_story_bopen", stories > 0 ? 1 : 0)
        .Element("photo_story_type", layout)
        .Element("photo_story_cnt", GetToldStoryCount(db, ownerId).value_or(stories));
    for (int i = 0; i < stories; ++i) {
        const CRow& photo = photos[static_cast<std::size_t>(i)];
        xml.Open("photo_story")
            .Element("photo_story_img", GetPhotoUrl(call, photo, 320, 240))
            .Element("photo_story_board_type", "2")
            .Element("photo_story_seq", photo.Get("pph_no"))
            .Close();
    }
    // The recent posts of the last four weeks: photos, diary entries and blog posts, newest first,
    // five.
    std::vector<std::pair<std::string, CRow>> recent;
    const std::string newsSince = Since(call, kNewsDays);
    // Photos, diary entries and blog posts are each turned into the same four update_news columns.
    // The stamp is kept beside the row as the sort key and is not part of what is written. The
    // photo and diary lists were fetched whole for the totals, so the four-week limit is applied
    // here.
    for (const CRow& photo : photos) {
        if (photo.Get("written") >= newsSince) {
            CRow row;
            row.Add("update_news_seq", photo.Get("pph_no"));
            row.Add("update_news_type", "photo");
            row.Add("update_news_folder_no", photo.Get("board_no"));
            row.Add("update_news_title", photo.Get("title"));
            recent.emplace_back(photo.Get("written"), std::move(row));
        }
    }
    for (const CRow& entry : diary) {
        if (entry.Get("written") >= newsSince) {
            CRow row;
            row.Add("update_news_seq", entry.Get("diary_seq"));
            row.Add("update_news_type", "diary");
            row.Add("update_news_folder_no", entry.Get("folder_no"));
            // A diary entry is listed by its content, passed through StripPictureMarkers, where
            // photos and blog posts give their title.
            row.Add("update_news_title", StripPictureMarkers(entry.Get("content")));
            recent.emplace_back(entry.Get("written"), std::move(row));
        }
    }
    // The owner's blog posts count among the recent posts too; the home page offers no way into
    // them ("blog" is a board of its own).
    const std::vector<CRow> blogPosts = call.GetDb().Query(
        "SELECT p.post_seq, p.lmenu_seq, p.title, p.written FROM blog_posts p JOIN blogs b ON b.blog_id = "
        "p.blog_id WHERE b.owner = ? AND p.written >= ?",
        {ownerId, newsSince});
    // The query has already applied the four-week limit, so the stamps need no check here.
    for (const CRow& post : blogPosts) {
        CRow row;
        row.Add("update_news_seq", post.Get("post_seq"));
        row.Add("update_news_type", "blog");
        row.Add("update_news_folder_no", post.Get("lmenu_seq"));
        row.Add("update_news_title", post.Get("title"));
        recent.emplace_back(post.Get("written"), std::move(row));
    }
    // The sort has to come before the cut to five: the rows were added kind by kind, so with five
    // recent photos a newer blog post would otherwise be lost. Being stable, it leaves rows of
    // equal stamps in the order photo, diary, blog.
    std::stable_sort(recent.begin(), recent.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (recent.size() > 5) {
        recent.resize(5);
    }
    // Taken after the cut, so the count matches the update_news elements that follow.
    xml.Element("update_news_cnt", static_cast<long long>(recent.size()));
    for (const auto& item : recent) {
        xml.Open("update_news").Columns(item.second).Close();
    }
    return XmlAnswer(xml.Finish());
}

// The owner of the path when the viewer may read the owner's guestbook; an answer otherwise.
bool OpenGuestbook(CCallContext& call, CRow& owner, CAnswer& refusal)
{
    return OpenMemberBoard(call, "visit_bopen", owner, refusal);
}

// Reads the year of the path; false when it is not a number or lies outside 1900 to 9999, which
// the callers answer with 400.
bool ReadYear(CCallContext& call, long long& year)
{
    return ReadNumber(call.GetParam("year"), year) && year >= 1900 && year <= 9999;
}

// Writes one entry into the element the caller has open, with no element of its own around it, so
// entries simply follow one another and is_secret, written first, marks where the next one starts.
// Hiding replaces the content only: the writer, the stamp and the number of replies still go out.
void WriteGuestbookEntry(CCallContext& call, CXmlWriter& xml, const CRow& entry, bool withReplies)
{
    CDatabase& db = call.GetDb();
    const std::string& viewer = call.GetMember();
    const bool secret = entry.GetNumber("is_secret") != 0;
    // A secret entry can be read by the guestbook's owner and by the entry's writer; other viewers
    // get kSecretText in its place.
    const bool hidden = secret && viewer != entry.Get("owner") && viewer != entry.Get("writer");
    const std::vector<CRow> replies = db.Query(
        "SELECT r.*, m.name AS writer_name FROM guestbook_replies r JOIN members m ON m.id = r.writer "
        "WHERE r.item_seq = ? ORDER BY r.reply_no",
        {entry.Get("item_seq")});
    xml.Element("is_secret", secret ? 1 : 0)
        .Element("search_year", entry.Get("year"))
        .Element("year_no", entry.Get("year"))
        .Element("list_no", entry.Get("list_no"))
        .Element("item_seq", entry.Get("item_seq"))
        .Element("write_dt", CompactStamp(entry.Get("written")))
        .Element("writer_id", entry.Get("writer"))
        .Element("writer_nm", entry.Get("writer_name"))
        .Element("content", hidden ? std::string(kSecretText) : entry.Get("content"))
        .Element("vi_reply_cnt", static_cast<long long>(replies.size()));
    // vi_reply_cnt has been written by now, so a list without replies still tells how many there
    // are. An entry with no replies gets no vi_reply element.
    if (!withReplies || replies.empty()) {
        return;
    }
    xml.Open("vi_reply");
    for (const CRow& reply : replies) {
        // A reply is hidden when it is secret itself or belongs to a hidden entry, except from the
        // owner, the entry's writer and its own writer. If A writes a secret entry to B and B
        // answers it, C sees kSecretText for both, while A and B see both texts.
        const bool replyHidden = (hidden || reply.GetNumber("is_secret") != 0) &&
                                 viewer != entry.Get("owner") && viewer != entry.Get("writer") &&
                                 viewer != reply.Get("writer");
        xml.Element("reply_no", reply.Get("reply_no"))
            .Element("reply_item_seq", reply.Get("reply_seq"))
            .Element("reply_writer_id", reply.Get("writer"))
            .Element("reply_writer_nm", reply.Get("writer_name"))
            .Element("reply_write_dt", CompactStamp(reply.Get("written")))
            .Element("reply_content", replyHidden ? std::string(kSecretText) : reply.Get("content"))
            .Element("deco_type", reply.Get("deco_type"))
            .Element("reply_voice_flag", 0);
    }
    xml.Close();
}

// Serves both list routes; withReplies decides whether the replies' texts are written. The
// optional query value "writer" narrows the list to one writer's entries. Access is checked first,
// then the year, so a viewer who is shut out gets the refusal even when the year is bad.
CAnswer GuestbookList(CCallContext& call, bool withReplies)
{
    CRow owner;
    CAnswer refusal;
    if (!OpenGuestbook(call, owner, refusal)) {
        return refusal;
    }
    long long year = 0;
    if (!ReadYear(call, year)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    const std::string writer = call.GetQuery("writer");
    const std::string& ownerId = owner.Get("id");
    // The numbered parameters let one value be used twice: an empty ?3 makes the first half of the
    // condition true, and every writer matches. This condition must stay the same as in the page
    // query below, or the page numbers would not fit the rows.
    const long long total = db.QueryNumber(
        "SELECT count(*) FROM guestbook WHERE owner = ?1 AND year = ?2 AND (?3 = '' OR writer = ?3)",
        {ownerId, year, writer});
    // Nothing written that year: 204. A year whose entries are all another writer's: an empty
    // list of the writer's entries.
    if (total == 0 && (writer.empty() || db.QueryNumber("SELECT count(*) FROM guestbook WHERE owner = ? AND "
                                                        "year = ?",
                                                        {ownerId, year}) == 0)) {
        return NoContentAnswer();
    }
    // The window comes from the filtered total, so pages are counted within one writer's entries
    // when a writer is given. Its size and offset limit the query below, where item_seq settles
    // equal stamps and keeps an entry from wandering between pages.
    const PageWindow window = GetPageWindow(total, call.GetPage("page"), kGuestbookPerPage);
    const std::vector<CRow> entries =
        db.Query("SELECT g.*, m.name AS writer_name FROM guestbook g JOIN members m ON m.id = g.writer "
                 "WHERE g.owner = ?1 AND g.year = ?2 AND (?3 = '' OR g.writer = ?3) ORDER BY g.written DESC, "
                 "g.item_seq DESC "
                 "LIMIT ?4 OFFSET ?5",
                 {ownerId, year, writer, window.size, window.offset});
    // Counts the new entries of the whole year by every writer, whether or not the list is
    // narrowed to one.
    const long long fresh =
        db.QueryNumber("SELECT count(*) FROM guestbook WHERE owner = ? AND year = ? AND written >= ?",
                       {ownerId, year, Since(call, kNewDays)});
    const bool related = call.GetMember() == ownerId || IsFriend(db, ownerId, call.GetMember());
    CXmlWriter xml;
    xml.Open("data")
        .Element("tot_num", total)
        .Element("tot_page", window.pages)
        .Element("p_page", window.page)
        .Element("p_vi_num", static_cast<long long>(entries.size()))
        .Element("new_cnt", fresh)
        .Element("visitbook_notice", kGuestbookNotice)
        .Element("ie_flag", related ? "y" : "n")
        .Open("vi");
    for (const CRow& entry : entries) {
        WriteGuestbookEntry(call, xml, entry, withReplies);
    }
    return XmlAnswer(xml.Finish());
}

// Adds an entry for the calling member under the year given in the path, not the year of the
// stamp, and answers with its list_no. Whoever may read the guestbook may write in it, as the
// check is the same one the list uses.
CAnswer GuestbookWrite(CCallContext& call)
{
    CRow owner;
    CAnswer refusal;
    if (!OpenGuestbook(call, owner, refusal)) {
        return refusal;
    }
    long long year = 0;
    CXmlBody body;
    // The order matters: the body has to be read before its content can be tested. All checks come
    // before the transaction opens, so a refused call has changed nothing.
    if (!ReadYear(call, year) || !call.ReadBody(body) || body.GetText("content").empty()) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    CTransaction transaction(db);
    const long long listNo = db.QueryNumber("SELECT count(*) + 1 FROM guestbook WHERE owner = ? AND year = ?",
                                            {owner.Get("id"), year});
    db.Run("INSERT INTO guestbook(owner, year, list_no, writer, content, is_secret, written) VALUES(?, ?, ?, "
           "?, ?, ?, ?)",
           {owner.Get("id"), year, listNo, call.GetMember(), body.GetText("content"),
            body.GetText("is_secret") == "1" ? 1 : 0, call.GetStamp()});
    transaction.Commit();
    CXmlWriter xml;
    xml.Open("data").Element("list_no", listNo);
    return XmlAnswer(xml.Finish());
}

// The entry of the path in the owner's guestbook, or an empty row.
CRow FindEntry(CCallContext& call)
{
    // Matching the owner as well as the item keeps an entry of one guestbook from being reached
    // through another member's path. The year in the path plays no part in the lookup.
    return call.GetDb().QueryRow("SELECT * FROM guestbook WHERE owner = ? AND item_seq = ?",
                                 {call.GetParam("owner"), call.GetParamNumber("item")});
}

// The guestbook's owner and the entry's writer may delete it. The guestbook's open value is not
// asked, so writers can still remove their entries after it has been closed to them.
CAnswer GuestbookDelete(CCallContext& call)
{
    const CRow entry = FindEntry(call);
    if (entry.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    if (call.GetMember() != entry.Get("owner") && call.GetMember() != entry.Get("writer")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    call.GetDb().Run("DELETE FROM guestbook WHERE item_seq = ?", {entry.Get("item_seq")});
    return DataAnswer();
}

// Only the guestbook's owner and the entry's writer may reply, whether or not the entry is secret;
// other members get 403 even if they can read it. The body is read only after that check.
CAnswer GuestbookReplyWrite(CCallContext& call)
{
    const CRow entry = FindEntry(call);
    if (entry.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    if (call.GetMember() != entry.Get("owner") && call.GetMember() != entry.Get("writer")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    CXmlBody body;
    if (!call.ReadBody(body) || body.GetText("content").empty()) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    CTransaction transaction(db);
    // One more than the highest number in use, and 1 for the first reply, where max() has no rows
    // and coalesce supplies 0. After replies 1, 2 and 3, deleting 2 still gives the next one 4,
    // which a plain count would number 3 a second time.
    const long long replyNo =
        db.QueryNumber("SELECT coalesce(max(reply_no), 0) + 1 FROM guestbook_replies WHERE item_seq = ?",
                       {entry.Get("item_seq")});
    db.Run("INSERT INTO guestbook_replies(item_seq, reply_no, writer, content, is_secret, written) "
           "VALUES(?, ?, ?, ?, ?, ?)",
           {entry.Get("item_seq"), replyNo, call.GetMember(), body.GetText("content"),
            body.GetText("is_secret") == "1" ? 1 : 0, call.GetStamp()});
    transaction.Commit();
    return DataAnswer();
}

CAnswer GuestbookReplyDelete(CCallContext& call)
{
    // Both rows are looked up before either is tested, so the second query also runs when there is
    // no entry. The reply must belong to the entry of the path, and the entry to the owner of the
    // path.
    const CRow entry = FindEntry(call);
    const CRow reply =
        call.GetDb().QueryRow("SELECT * FROM guestbook_replies WHERE item_seq = ? AND reply_seq = ?",
                              {entry.Get("item_seq"), call.GetParamNumber("reply")});
    if (entry.IsEmpty() || reply.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    // The owner, the reply's writer and the entry's writer (who deletes the entry's replies
    // before the entry) may delete it.
    const std::string& member = call.GetMember();
    if (member != entry.Get("owner") && member != reply.Get("writer") && member != entry.Get("writer")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    call.GetDb().Run("DELETE FROM guestbook_replies WHERE reply_seq = ?", {reply.Get("reply_seq")});
    return DataAnswer();
}

// The access check of a post on the home page: "0" readable (with its folder), "1" deleted,
// "2" a board this service does not have, "3" not allowed.
CAnswer BoardAuth(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    const CRow owner = GetMember(db, call.GetParam("owner"));
    if (owner.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    const std::string& type = call.GetParam("type");
    const long long item = call.GetParamNumber("item");
    // The verdict travels in the body, so a deleted or closed post is still a normal answer; only
    // an unknown owner gives 404. "2" stands unless one of the two known types below replaces it.
    std::string auth = "2";
    std::string board;
    if (type == "2") {
        const CRow photo =
            db.QueryRow("SELECT p.board_no, f.bopen FROM photos p JOIN photo_folders f ON f.owner = "
                        "p.owner AND f.board_no = p.board_no WHERE p.owner = ? AND p.pph_no = ?",
                        {owner.Get("id"), item});
        board = photo.Get("board_no");
        // A missing photo is settled first, as it has no folder value to judge. Otherwise the
        // photo board and the photo's folder must both admit the viewer for "0". The folder number
        // is filled in for "3" as well.
        auth = photo.IsEmpty() ? "1"
               : CanRead(db, call.GetMember(), owner.Get("id"), owner.GetNumber("photo_bopen")) &&
                       CanRead(db, call.GetMember(), owner.Get("id"), photo.GetNumber("bopen"))
                   ? "0"
                   : "3";
    } else if (type == "1") {
        const CRow entry = db.QueryRow(
            "SELECT folder_no FROM diary_entries WHERE owner = ? AND diary_seq = ?", {owner.Get("id"), item});
        board = entry.Get("folder_no");
        auth = entry.IsEmpty()                                                                  ? "1"
               : CanRead(db, call.GetMember(), owner.Get("id"), owner.GetNumber("diary_bopen")) ? "0"
                                                                                                : "3";
    }
    CXmlWriter xml;
    xml.Open("data").Element("auth", auth).Element("board_no", board);
    return XmlAnswer(xml.Finish());
}

} // namespace

// Ties each path to its handler. The names in braces are the ones the handlers ask for through
// GetParam and GetParamNumber ("owner", "item", "reply", "type", "year"), so renaming one here
// means renaming it there too.
void AddHomeRoutes(CRouter& router)
{
    const MemberCallAdder add{router};
    add("GET", "hmyd.svc/{owner}/main", HomeMain);
    // The two list paths differ only in the flag they pass to GuestbookList, which takes a second
    // argument and so needs a lambda around it.
    add("GET", "hmyd.svc/{owner}/visitbook/year/{year}",
        [](CCallContext& call) { return GuestbookList(call, false); });
    add("GET", "hmyd.svc/{owner}/visitbook/year/{year}/withreply",
        [](CCallContext& call) { return GuestbookList(call, true); });
    add("POST", "hmyd.svc/{owner}/visitbook/year/{year}/item", GuestbookWrite);
    add("DELETE", "hmyd.svc/{owner}/visitbook/year/{year}/item/{item}", GuestbookDelete);
    add("POST", "hmyd.svc/{owner}/visitbook/year/{year}/item/{item}/reply", GuestbookReplyWrite);
    add("DELETE", "hmyd.svc/{owner}/visitbook/year/{year}/item/{item}/reply/{reply}", GuestbookReplyDelete);
    add("GET", "hmyd.svc/{owner}/auth/board_type/{type}/item/{item}", BoardAuth);
}

} // namespace devservice
