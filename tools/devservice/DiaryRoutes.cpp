// hmyd.svc: the diary: folders (114), entry pages (115, 116), writing (117), one entry (118),
// deleting (119), comments (120-122).
#include "Routes.h"

#include "BoardReplies.h"
#include "ServiceRules.h"
#include "XmlWriter.h"

namespace devservice {

namespace {

// An entry counts as new for this many days after its written stamp; FolderList turns it into the
// newicon mark.
constexpr int kNewDays = 7;
constexpr int kEntriesPerPage = 5;
constexpr int kCommentsPerPage = 10;
// Names the table and its key columns for WriteReply and DeleteReply, which take the place of
// diary comments from here and hold no diary SQL of this file. A change of the table's columns has
// to be made here and in the queries below.
constexpr ReplyTable kDiaryReplies{"diary_replies", "diary_seq", "reply_seq", "parent_seq"};

// An entry's disclosure value as written (0 the owner alone, 1 everyone, others friends) in the
// board open values of ServiceRules.h.
long long EntryOpenValue(long long written)
{
    // Values outside 0 and 1 fold to 2, so a stored 5 is checked as friends. The stored value
    // itself is not changed, and EntryItem sends it out as it was written.
    return written == 0 || written == 1 ? written : 2;
}

// The owner of the path when the viewer may read the owner's diary; the answer otherwise.
bool OpenDiary(CCallContext& call, CRow& owner, CAnswer& refusal)
{
    // The member column named here is the openness of the whole diary. It is checked before that
    // of a folder or an entry.
    return OpenMemberBoard(call, "diary_bopen", owner, refusal);
}

// An entry is readable when both its folder and the entry itself are: an entry open to everyone
// (1) in a folder with 0 is still checked against that 0. The row must come from a query that
// joins the folder and names its value folder_open, because d.* already brings the entry's own
// bopen.
bool CanReadEntry(CCallContext& call, const CRow& entry)
{
    CDatabase& db = call.GetDb();
    return CanRead(db, call.GetMember(), entry.Get("owner"), entry.GetNumber("folder_open")) &&
           CanRead(db, call.GetMember(), entry.Get("owner"), EntryOpenValue(entry.GetNumber("bopen")));
}

// The owner's entries the viewer may read, newest first; of one folder when folder >= 0.
std::vector<CRow> GetEntries(CCallContext& call, const std::string& owner, long long folder)
{
    // The numbered parameters let the folder be bound once and used twice. The inner join drops an
    // entry whose folder row does not exist, and it supplies folder_open for CanReadEntry.
    std::vector<CRow> rows = call.GetDb().Query(
        "SELECT d.*, f.bopen AS folder_open, (SELECT count(*) FROM diary_replies r WHERE r.diary_seq = "
        "d.diary_seq) "
        "AS reply_cnt FROM diary_entries d JOIN diary_folders f ON f.owner = d.owner AND f.folder_no = "
        "d.folder_no "
        "WHERE d.owner = ?1 AND (?2 < 0 OR d.folder_no = ?2) ORDER BY d.diary_date DESC, d.written DESC, "
        "d.diary_seq DESC",
        {owner, folder});
    // Readability is decided here and not in the SQL, so callers must count and page over this
    // result. A LIMIT in the query would count hidden entries and give short pages.
    std::vector<CRow> visible;
    for (CRow& row : rows) {
        if (CanReadEntry(call, row)) {
            visible.push_back(std::move(row));
        }
    }
    return visible;
}

// Lists the folders the viewer may read, each marked as new when it holds an entry written since
// the cutoff. The folder count is taken after the filtering, so hidden folders do not show in it.
CAnswer FolderList(CCallContext& call, const CRow& owner)
{
    // The cutoff is a stamp in text form because the query compares it with the written column as
    // text.
    const std::string since = FormatStamp(AddDays(call.GetNow(), -kNewDays));
    // The values are bound in the order of the question marks in the text: the cutoff sits in the
    // subselect and so comes before the owner, though the owner belongs to the outer query.
    std::vector<CRow> folders = call.GetDb().Query(
        "SELECT f.folder_no, f.name, f.bopen, (SELECT count(*) FROM diary_entries d WHERE d.owner = f.owner "
        "AND "
        "d.folder_no = f.folder_no AND d.written >= ?) AS fresh FROM diary_folders f WHERE f.owner = ? "
        "ORDER BY f.folder_no",
        {since, owner.Get("id")});
    const std::vector<CRow> visible = KeepReadable(call, owner.Get("id"), std::move(folders), "bopen");
    CXmlWriter xml;
    xml.Open("data").Element("total_view", 1).Element("folder_cnt", static_cast<long long>(visible.size()));
    for (const CRow& folder : visible) {
        // The secret mark is the last field of a folder.
        xml.Element("folder_no", folder.Get("folder_no"))
            .Element("folder_nm", folder.Get("name"))
            .Element("newicon", folder.GetNumber("fresh") > 0 ? "y" : "n")
            .Element("folder_bopen", folder.Get("bopen"))
            .Element("secret_folder", folder.GetNumber("bopen") == 0 ? "y" : "n");
    }
    return XmlAnswer(xml.Finish());
}

// Serves two routes: the whole diary, whose path has no folder, and a single folder. The folder is
// checked first, then the readable entries are collected and one page is cut out of them.
CAnswer EntryList(CCallContext& call, const CRow& owner)
{
    // A negative folder tells GetEntries to take all folders.
    long long folder = -1;
    if (!call.GetParam("folder").empty()) {
        folder = call.GetParamNumber("folder");
        CRow row;
        CAnswer refusal;
        // Asked before the entries are read, so that a folder the viewer cannot have gets its own
        // refusal and not the answer for an empty list.
        if (!FindReadableFolder(call, "SELECT bopen FROM diary_folders WHERE owner = ? AND folder_no = ?",
                                owner.Get("id"), folder, row, refusal)) {
            return refusal;
        }
    }
    const std::vector<CRow> entries = GetEntries(call, owner.Get("id"), folder);
    // This also covers a folder that has entries, none of them readable for this viewer.
    if (entries.empty()) {
        return NoContentAnswer();
    }
    const PageWindow window =
        GetPageWindow(static_cast<long long>(entries.size()), call.GetPage("page"), kEntriesPerPage);
    // Both ends are clamped to the list, because the window may reach past it. With 12 entries,
    // offset 10 and size 5, first is 10, last is 12 and now_cnt is 2; with offset 20 both are 12
    // and the page has no entries.
    const int first = std::min(window.offset, static_cast<int>(entries.size()));
    const int last = std::min(first + window.size, static_cast<int>(entries.size()));
    CXmlWriter xml;
    xml.Open("data")
        .Element("tot_cnt", static_cast<long long>(entries.size()))
        .Element("tot_page", window.pages)
        .Element("now_cnt", last - first);
    for (int i = first; i < last; ++i) {
        const CRow& entry = entries[static_cast<std::size_t>(i)];
        // The text goes out twice: diary_message without the picture markers, diary_message2 with
        // the markers expanded.
        xml.Open("diary_content")
            .Element("diary_seq", entry.Get("diary_seq"))
            .Element("diary_date", entry.Get("diary_date"))
            .Element("diary_write_dt", MinuteStamp(entry.Get("written")))
            .Element("diary_message", StripPictureMarkers(entry.Get("content")))
            .Element("diary_reply_cnt", entry.Get("reply_cnt"))
            .Element("diary_folder_no", entry.Get("folder_no"))
            .Element("diary_face_cd", entry.Get("face_cd"))
            .Element("diary_weather_cd", entry.Get("weather_cd"))
            .Element("diary_message2", call.ExpandPictures(entry.Get("content")))
            .Close();
    }
    return XmlAnswer(xml.Finish());
}

// Gives 0 for a part that is absent, unreadable or 10000 and above, so EntryWrite needs no error
// path for dates. The limit also keeps a part to four digits for the small date buffer there.
int ReadDatePart(const CXmlBody& body, const char* name)
{
    long long value = 0;
    return ReadNumber(body.GetText(name), value) && value < 10000 ? static_cast<int>(value) : 0;
}

// Stores a new entry and answers its number. It is routed without a finder, so it checks
// everything itself: the owner, the right to write, the folder, the body. Nothing is stored until
// all of it has passed.
CAnswer EntryWrite(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    const CRow owner = GetMember(db, call.GetParam("owner"));
    if (owner.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    // Writing is for the owner alone; how open the diary or folder is plays no part.
    if (owner.Get("id") != call.GetMember()) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    const long long folder = call.GetParamNumber("folder");
    // An entry in a folder that does not exist would be stored but never listed, since the reading
    // queries join diary_folders.
    if (db.QueryNumber("SELECT count(*) FROM diary_folders WHERE owner = ? AND folder_no = ?",
                       {owner.Get("id"), folder}) == 0) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    CXmlBody body;
    if (!call.ReadBody(body)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    std::string content = body.GetText("content");
    for (const XmlElement* attach : body.GetRoot().FindAll("attach_nm")) {
        // The upload must belong to the caller as well as exist, so nobody can attach another
        // member's picture by its name.
        if (db.QueryNumber("SELECT count(*) FROM uploads WHERE name = ? AND member = ?",
                           {attach->text, call.GetMember()}) == 0) {
            return StatusAnswer(400, "첨부한 사진을 찾을 수 없습니다.");
        }
        // Pictures live in the content as markers, added after the text in the order of the body:
        // "abc" with the attachment x1 becomes "abc{{{pic:upload/x1}}}". StripPictureMarkers and
        // ExpandPictures work on these when the entry is read.
        content += "{{{pic:upload/" + attach->text + "}}}";
    }
    // Tested after the attachments, so a picture without any text is a valid entry.
    if (content.empty()) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    const std::string now = call.GetStamp();
    const int year = ReadDatePart(body, "to_year");
    const int month = ReadDatePart(body, "to_month");
    const int day = ReadDatePart(body, "to_day");
    char date[16];
    // Printed before it is checked, but used only when IsValidDate accepts the parts. Otherwise
    // the entry is dated with the day of its written stamp.
    std::snprintf(date, sizeof(date), "%04d-%02d-%02d", year, month, day);
    const std::string diaryDate = IsValidDate(year, month, day) ? std::string(date) : DayText(now);
    // Without a bopen, or with one that is no number, the entry is open to everyone. Other numbers
    // are stored as they came; EntryOpenValue interprets them on reading.
    long long open = 1;
    if (body.Has("bopen") && !ReadNumber(body.GetText("bopen"), open)) {
        open = 1;
    }
    db.Run("INSERT INTO diary_entries(owner, folder_no, diary_date, content, bopen, written) VALUES(?, ?, ?, "
           "?, ?, ?)",
           {owner.Get("id"), folder, diaryDate, content, open, now});
    CXmlWriter xml;
    // The id is that of the connection's latest insert, so no other insert may come between the
    // one above and this call.
    xml.Open("data").Element("diary_seq", static_cast<long long>(db.GetLastInsertId()));
    return XmlAnswer(xml.Finish());
}

// The entry of the path (in its folder) that the viewer may read; the answer otherwise.
bool FindEntry(CCallContext& call, CRow& entry, CAnswer& refusal)
{
    CRow owner;
    if (!OpenDiary(call, owner, refusal)) {
        return false;
    }
    // The folder of the path must match too: an entry asked for under another folder is not found.
    // The aliases keep the folder's and the member's columns apart from those of d.*, and
    // CanReadEntry relies on folder_open.
    entry = call.GetDb().QueryRow(
        "SELECT d.*, f.name AS folder_nm, f.bopen AS folder_open, m.name AS writer_name FROM diary_entries d "
        "JOIN diary_folders f ON f.owner = d.owner AND f.folder_no = d.folder_no JOIN members m ON m.id = "
        "d.owner "
        "WHERE d.owner = ? AND d.folder_no = ? AND d.diary_seq = ?",
        {owner.Get("id"), call.GetParamNumber("folder"), call.GetParamNumber("item")});
    if (entry.IsEmpty()) {
        refusal = StatusAnswer(404, answer_text::kNotFound);
        return false;
    }
    // FindEntry grants reading only. Handlers behind it that change something need their own
    // check, as EntryDelete has.
    if (!CanReadEntry(call, entry)) {
        refusal = StatusAnswer(503, answer_text::kClosed);
        return false;
    }
    return true;
}

CAnswer EntryItem(CCallContext& call, const CRow& entry)
{
    // The neighbours come from the whole diary, not just the folder of the path, and only from
    // entries this viewer may read, so the links never lead to a closed one.
    const std::vector<CRow> neighbours = GetEntries(call, entry.Get("owner"), -1);
    std::string previous;
    std::string next;
    // With the list 9, 7, 4 and the entry 7, next is 9 and previous is 4. At either end of the
    // list the missing side stays empty.
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        if (neighbours[i].Get("diary_seq") == entry.Get("diary_seq")) {
            // The list runs newest first: the next entry is the newer one.
            next = i > 0 ? neighbours[i - 1].Get("diary_seq") : std::string();
            previous = i + 1 < neighbours.size() ? neighbours[i + 1].Get("diary_seq") : std::string();
        }
    }
    // Here the comments come unpaged and in the order they were written, without regard to
    // threads. The rows go whole to Columns, so names and order of the fields are set by this
    // SELECT.
    const std::vector<CRow> comments = call.GetDb().Query(
        "SELECT r.reply_seq AS diary_reply_seq, substr(r.written, 1, 16) AS diary_reply_date, r.writer AS "
        "diary_reply_id, m.name AS diary_reply_nm, r.message AS diary_reply_message FROM diary_replies r "
        "JOIN members m ON m.id = r.writer WHERE r.diary_seq = ? ORDER BY r.reply_seq",
        {entry.Get("diary_seq")});
    CXmlWriter xml;
    xml.Open("data")
        .Element("folder_nm", entry.Get("folder_nm"))
        .Element("diary_seq", entry.Get("diary_seq"))
        .Element("diary_writer_id", entry.Get("owner"))
        .Element("diary_writer_nm", entry.Get("writer_name"))
        .Element("diary_write_date", MinuteStamp(entry.Get("written")))
        .Element("diary_date", entry.Get("diary_date"))
        .Element("diary_weather_cd", entry.Get("weather_cd"))
        .Element("diary_face_cd", entry.Get("face_cd"))
        .Element("diary_message", call.ExpandPictures(entry.Get("content")))
        .Element("reply_cnt", static_cast<long long>(comments.size()))
        .Element("prev_seq", previous)
        .Element("next_seq", next)
        .Element("diray_more", "n")
        .Element("diary_bopen", entry.Get("bopen"))
        .Open("diary_comment");
    // All comments go into the single diary_comment element opened above, whereas CommentPage
    // opens one for each comment.
    for (const CRow& comment : comments) {
        xml.Columns(comment);
    }
    return XmlAnswer(xml.Finish());
}

// FindEntry has only shown that the caller may read the entry, hence the comparison with the
// owner.
CAnswer EntryDelete(CCallContext& call, const CRow& entry)
{
    if (call.GetMember() != entry.Get("owner")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    call.GetDb().Run("DELETE FROM diary_entries WHERE diary_seq = ?", {entry.Get("diary_seq")});
    return DataAnswer();
}

// Builds one page of comments for both the list and the answer to a new comment. The flag decides
// whether an entry without comments gives the no-content answer or a document with a count of 0.
CAnswer CommentPage(CCallContext& call, const CRow& entry, bool emptyIsNoContent)
{
    CDatabase& db = call.GetDb();
    const long long total =
        db.QueryNumber("SELECT count(*) FROM diary_replies WHERE diary_seq = ?", {entry.Get("diary_seq")});
    if (total == 0 && emptyIsNoContent) {
        return NoContentAnswer();
    }
    const PageWindow window = GetPageWindow(total, call.GetPage("page"), kCommentsPerPage);
    // Sorts by thread: a comment's key is its own number, a reply's key is its parent's. Comments
    // 1 and 2 and a reply 3 to comment 1 have the keys 1, 2 and 1 and come out as 1, 3, 2. The
    // limit counts rows, not threads, so a page can begin in the middle of a thread.
    const std::vector<CRow> comments = db.Query(
        "SELECT r.reply_seq AS diary_reply_seq, CASE WHEN r.parent_seq = 0 THEN r.reply_seq ELSE "
        "r.parent_seq END "
        "AS diary_parent_reply_seq, substr(r.written, 1, 16) AS "
        "diary_reply_date, r.writer AS diary_reply_id, m.name AS diary_reply_nm, r.message AS "
        "diary_reply_message "
        "FROM diary_replies r JOIN members m ON m.id = r.writer WHERE r.diary_seq = ? ORDER BY CASE WHEN "
        "r.parent_seq = 0 THEN r.reply_seq ELSE r.parent_seq END, r.reply_seq "
        "LIMIT ? OFFSET ?",
        {entry.Get("diary_seq"), window.size, window.offset});
    CXmlWriter xml;
    xml.Open("data")
        .Element("tot_cnt", total)
        .Element("tot_page", window.pages)
        .Element("page_no", window.page)
        .Element("now_cnt", static_cast<long long>(comments.size()));
    for (const CRow& comment : comments) {
        xml.Open("diary_comment").Columns(comment).Close();
    }
    return XmlAnswer(xml.Finish());
}

CAnswer CommentList(CCallContext& call, const CRow& entry)
{
    return CommentPage(call, entry, true);
}

// The answer to a stored comment is a comment page, read afresh so that it includes the new row in
// its counts. The page shown is the one the request names, as in CommentList.
CAnswer CommentWrite(CCallContext& call, const CRow& entry)
{
    CAnswer refusal;
    if (!WriteReply(call, kDiaryReplies, entry, refusal)) {
        return refusal;
    }
    return CommentPage(call, entry, false);
}

// The entry has passed FindEntry; the rest of the decision is left to DeleteReply, which gets the
// whole call and entry.
CAnswer CommentDelete(CCallContext& call, const CRow& entry)
{
    return DeleteReply(call, kDiaryReplies, entry);
}

} // namespace

// The names in braces are the ones the handlers pass to GetParam and GetParamNumber, so they must
// change together. WithFound pairs a finder with a handler that needs its row: OpenDiary supplies
// the owner, FindEntry the entry. EntryWrite stands alone because it does its own checks.
void AddDiaryRoutes(CRouter& router)
{
    const MemberCallAdder add{router};
    add("GET", "hmyd.svc/{owner}/mydiary/folder/list", WithFound(OpenDiary, FolderList));
    add("GET", "hmyd.svc/{owner}/mydiary", WithFound(OpenDiary, EntryList));
    add("GET", "hmyd.svc/{owner}/mydiary/folder/{folder}", WithFound(OpenDiary, EntryList));
    add("POST", "hmyd.svc/{owner}/mydiary/folder/{folder}", EntryWrite);
    add("GET", "hmyd.svc/{owner}/mydiary/folder/{folder}/item/{item}", WithFound(FindEntry, EntryItem));
    add("DELETE", "hmyd.svc/{owner}/mydiary/folder/{folder}/item/{item}", WithFound(FindEntry, EntryDelete));
    add("GET", "hmyd.svc/{owner}/mydiary/folder/{folder}/item/{item}/reply",
        WithFound(FindEntry, CommentList));
    add("POST", "hmyd.svc/{owner}/mydiary/folder/{folder}/item/{item}/reply",
        WithFound(FindEntry, CommentWrite));
    add("DELETE", "hmyd.svc/{owner}/mydiary/folder/{folder}/item/{item}/reply/{reply}",
        WithFound(FindEntry, CommentDelete));
}

} // namespace devservice
