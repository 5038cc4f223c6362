// hmyd.svc: photo albums: folders (123), photo pages (124, 125), posting an uploaded photo
// (126), one photo with its comments (127, 128), deleting (129), comment pages (130), writing
// and deleting comments (131, 132).
#include "Routes.h"

#include "BoardReplies.h"
#include "ServiceRules.h"
#include "XmlWriter.h"

#include <algorithm>

namespace devservice {

namespace {

// A folder's "fresh" count covers photos written within this many days before the call.
constexpr int kNewDays = 7;
constexpr int kPhotosPerPage = 15;
constexpr int kCommentsPerPage = 10;
// A page of the comment list holds nine comments and replies, each reply under its comment.
constexpr int kCommentListPageSize = 9;
// The two sizes are asked of GetPhotoUrl for the same photo: the full picture and its thumbnail.
constexpr int kFullWidth = 640;
constexpr int kFullHeight = 480;
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
// The reply table and its columns for the photo, the comment and the parent comment, as WriteReply
// and DeleteReply are given them. The queries below spell the same names out, so a renamed column
// must change in both places.
constexpr ReplyTable kPhotoReplies{"photo_replies", "pph_no", "com_no", "parent_no"};

// Gives OpenMemberBoard the form of a finder for WithFound: true with owner filled, or false with
// the refusal to send.
bool OpenAlbum(CCallContext& call, CRow& owner, CAnswer& refusal)
{
    return OpenMemberBoard(call, "photo_bopen", owner, refusal);
}

std::vector<CRow> GetFolders(CCallContext& call, const std::string& owner)
{
    // The counts are subqueries rather than a join, so a folder without photos stays in the list
    // with 0. The stamp is bound first because its placeholder stands in the select list, ahead of
    // the owner's in the WHERE clause.
    std::vector<CRow> folders = call.GetDb().Query(
        "SELECT f.*, (SELECT count(*) FROM photos p WHERE p.owner = f.owner AND p.board_no = "
        "f.board_no) AS items, "
        "(SELECT count(*) FROM photos p WHERE p.owner = f.owner AND p.board_no = f.board_no AND "
        "p.written >= ?) "
        "AS fresh FROM photo_folders f WHERE f.owner = ? ORDER BY f.board_no",
        {FormatStamp(AddDays(call.GetNow(), -kNewDays)), owner});
    // The last argument names the column that holds the folder's openness; here the rows are the
    // folders themselves.
    return KeepReadable(call, owner, std::move(folders), "bopen");
}

// The photos the viewer may see, newest first; of one folder when folder >= 0.
std::vector<CRow> GetPhotos(CCallContext& call, const std::string& owner, long long folder)
{
    // The parameters are numbered because the folder is used twice: a negative one switches the
    // filter off. Photos written at the same moment are ordered by number, so that pages and
    // neighbours come out the same on each call.
    std::vector<CRow> photos = call.GetDb().Query(
        "SELECT p.*, f.bopen AS folder_open, f.name AS folder_name, "
        "(SELECT count(*) FROM photo_replies r WHERE r.pph_no = p.pph_no) AS reply_cnt FROM photos p "
        "JOIN photo_folders f ON f.owner = p.owner AND f.board_no = p.board_no "
        "WHERE p.owner = ?1 AND (?2 < 0 OR p.board_no = ?2) ORDER BY p.written DESC, p.pph_no DESC",
        {owner, folder});
    // The folder's openness decides, not the photo's own. Both tables have a bopen column and p.*
    // already brings the photo's, so the folder's needs the alias folder_open.
    return KeepReadable(call, owner, std::move(photos), "folder_open");
}

// An album setting of the meta table (AlbumSamples.cpp), or the fallback.
std::string GetAlbumSetting(CCallContext& call, const std::string& name, const std::string& fallback)
{
    const CRow row = call.GetDb().QueryRow("SELECT value FROM meta WHERE name = ?", {name});
    // The fallback stands in for a missing row only; a setting stored as empty text is returned
    // empty.
    return row.IsEmpty() ? fallback : row.Get("value");
}

CAnswer FolderList(CCallContext& call, const CRow& owner)
{
    const std::vector<CRow> folders = GetFolders(call, owner.Get("id"));
    // The setting is kept per member, with the id as part of its name; an owner without one gets
    // "1".
    const std::string allPhotos = GetAlbumSetting(call, "album_tot_view:" + owner.Get("id"), "1");
    CXmlWriter xml;
    xml.Open("data")
        .Element("board_cnt", static_cast<long long>(folders.size()))
        .Element("tot_view", allPhotos)
        .Element("video_menu", "n")
        .Open("boards");
    // The folders have no element of their own: their fields follow one another directly inside
    // "boards", each folder starting at its board_no. The order of these elements therefore
    // matters.
    for (const CRow& folder : folders) {
        xml.Element("board_no", folder.Get("board_no"))
            .Element("board_nm", folder.Get("name"))
            .Element("board_item_cnt", folder.Get("items"))
            .Element("board_new_cnt", folder.Get("fresh"))
            .Element("board_bopen", folder.Get("bopen"))
            .Element("board_isgroup", folder.Get("isgroup"))
            .Element("board_groupno", folder.Get("groupno"))
            .Element("board_isline", folder.Get("isline"));
    }
    return XmlAnswer(xml.Finish());
}

// Serves both the whole album and one folder, depending on whether the path has a folder part. All
// the photos the viewer may see are read first and the page is cut out in memory, because the
// totals must count only what remains after the check of readability.
CAnswer PhotoList(CCallContext& call, const CRow& owner)
{
    const std::string& ownerId = owner.Get("id");
    // A negative number means the whole album to GetPhotos.
    long long folder = -1;
    std::string title = "전체보기";
    if (!call.GetParam("folder").empty()) {
        folder = call.GetParamNumber("folder");
        CRow row;
        CAnswer refusal;
        // A named folder is checked by itself, so that a missing or closed one gets its own
        // refusal instead of looking like an empty list.
        if (!FindReadableFolder(call,
                                "SELECT name, bopen FROM photo_folders WHERE owner = ? AND board_no = ?",
                                ownerId, folder, row, refusal)) {
            return refusal;
        }
        title = row.Get("name");
    }
    const std::vector<CRow> photos = GetPhotos(call, ownerId, folder);
    // Also the answer when the album has photos but the viewer may see none of them.
    if (photos.empty()) {
        return NoContentAnswer();
    }
    // The groups are all the folders the viewer can read, even when the photos come from just one.
    const std::vector<CRow> folders = GetFolders(call, ownerId);
    const PageWindow window =
        GetPageWindow(static_cast<long long>(photos.size()), call.GetPage("page"), kPhotosPerPage);
    // Both ends are held within the list, so an offset past the end gives an empty page instead of
    // a bad index. With 32 photos and an offset of 30, first is 30 and last is min(45, 32) = 32,
    // so p_bo_num is 2.
    const int first = std::min(window.offset, static_cast<int>(photos.size()));
    const int last = std::min(first + window.size, static_cast<int>(photos.size()));
    CXmlWriter xml;
    xml.Open("data")
        .Element("tot_num", static_cast<long long>(photos.size()))
        .Element("tot_page", window.pages)
        .Element("p_page", window.page)
        .Element("p_bo_num", last - first)
        .Element("bo_title", title)
        .Element("folder_auth", call.GetMember() == ownerId ? "1" : "0")
        .Element("folder_str", "")
        .Element("group_cnt", static_cast<long long>(folders.size()));
    for (int i = first; i < last; ++i) {
        const CRow& photo = photos[static_cast<std::size_t>(i)];
        xml.Open("board")
            .Element("board_no", photo.Get("board_no"))
            .Element("pph_no", photo.Get("pph_no"))
            .Element("pph_title", photo.Get("title"))
            .Element("pph_date", DayText(photo.Get("written")))
            .Element("pph_data", GetPhotoUrl(call, photo, kFullWidth, kFullHeight))
            .Element("pph_thumbnail_url", GetPhotoUrl(call, photo, kThumbWidth, kThumbHeight))
            .Element("pph_msg", photo.Get("message"))
            .Element("reply_cnt", photo.Get("reply_cnt"))
            .Close();
    }
    for (const CRow& group : folders) {
        xml.Open("group")
            .Element("group_no", group.Get("board_no"))
            .Element("group_name", group.Get("name"))
            .Element("group_auth", group.Get("bopen"))
            .Close();
    }
    return XmlAnswer(xml.Finish());
}

// Registered without a finder, so it makes its own checks, in this order: the owner exists, the
// caller is the owner, the folder exists, the body reads, and the picture was uploaded. Nothing is
// stored until all of them pass.
CAnswer PhotoPost(CCallContext& call)
{
    CDatabase& db = call.GetDb();
    const std::string& owner = call.GetParam("owner");
    if (GetMember(db, owner).IsEmpty()) {
        return StatusAnswer(404, answer_text::kNoMember);
    }
    if (owner != call.GetMember()) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    const long long folder = call.GetParamNumber("folder");
    // Only the row's presence matters here. The caller is already known to be the owner, so bopen
    // is not looked at.
    const CRow row =
        db.QueryRow("SELECT bopen FROM photo_folders WHERE owner = ? AND board_no = ?", {owner, folder});
    if (row.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    CXmlBody body;
    if (!call.ReadBody(body)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    const std::string attachment = body.GetText("attach_nm");
    // The picture itself is not in this body: it must have been uploaded before, by this same
    // member, under the name given. Another member's upload counts as not found.
    if (db.QueryNumber("SELECT count(*) FROM uploads WHERE name = ? AND member = ?", {attachment, owner}) ==
        0) {
        return StatusAnswer(400, "첨부한 사진을 찾을 수 없습니다.");
    }
    long long open = 1;
    if (!ReadNumber(body.GetText("bopen"), open)) {
        // Set again, so that the default does not depend on what a failed ReadNumber left in the
        // variable.
        open = 1;
    }
    std::string title = body.GetText("title");
    if (title.empty()) {
        title = "제목 없음";
    }
    // The owner is bound twice, as the album's owner and as the writer, since only owners get this
    // far.
    db.Run("INSERT INTO photos(owner, board_no, writer, title, message, picture, bopen, written) "
           "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
           {owner, folder, owner, title, body.GetText("content"), "upload/" + attachment, open,
            call.GetStamp()});
    CXmlWriter xml;
    // Read straight after the insert: another insert on this database in between would change the
    // number.
    xml.Open("data").Element("item_seq", static_cast<long long>(db.GetLastInsertId()));
    return XmlAnswer(xml.Finish());
}

// False for a path without a folder part, where the parameter is empty, and for folder "0".
// FindPhoto and PhotoItem both ask this, so the photo is looked up and its neighbours are chosen
// within the same range.
bool NamesOneFolder(CCallContext& call)
{
    return !call.GetParam("folder").empty() && call.GetParam("folder") != "0";
}

// The photo of the path that the viewer may see; of the path's folder when it names one.
bool FindPhoto(CCallContext& call, CRow& photo, CAnswer& refusal)
{
    CRow owner;
    if (!OpenAlbum(call, owner, refusal)) {
        return false;
    }
    // Folder "0" is every folder, as the program's arguments mean it.
    const long long folder = NamesOneFolder(call) ? call.GetParamNumber("folder") : -1;
    // The inner joins mean that a photo whose folder or writer has no row is not found. The item
    // number is matched together with the owner, so a photo of another member's album cannot be
    // reached through this path.
    photo = call.GetDb().QueryRow(
        "SELECT p.*, f.bopen AS folder_open, f.name AS folder_name, m.name AS writer_name FROM photos p "
        "JOIN photo_folders f ON f.owner = p.owner AND f.board_no = p.board_no JOIN members m ON m.id = "
        "p.writer "
        "WHERE p.owner = ?1 AND p.pph_no = ?2 AND (?3 < 0 OR p.board_no = ?3)",
        {owner.Get("id"), call.GetParamNumber("item"), folder});
    if (photo.IsEmpty()) {
        refusal = StatusAnswer(404, answer_text::kNotFound);
        return false;
    }
    // The folder's openness is known only once the row is read, so this check comes second. A
    // missing photo answers 404 and one in a closed folder 503.
    if (!CanRead(call.GetDb(), call.GetMember(), owner.Get("id"), photo.GetNumber("folder_open"))) {
        refusal = StatusAnswer(503, answer_text::kClosed);
        return false;
    }
    return true;
}

CAnswer PhotoItem(CCallContext& call, const CRow& photo)
{
    CDatabase& db = call.GetDb();
    // Neighbours within the folder when the path names one, else within the whole album.
    const long long folder = NamesOneFolder(call) ? photo.GetNumber("board_no") : -1;
    // The same filtered list as the album's pages show, so a neighbour is never a photo in a
    // folder closed to this viewer.
    const std::vector<CRow> photos = GetPhotos(call, photo.Get("owner"), folder);
    // "0" tells the program that there is no neighbour on that side. In the list 9, 7, 4, photo 7
    // has next 4 and previous 9, while photo 9 has previous "0".
    std::string next = "0";
    std::string previous = "0";
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (photos[i].Get("pph_no") == photo.Get("pph_no")) {
            // In the album's order, newest first: the next photo is the one after it in the list,
            // the older one, as a slideshow steps from the first photo of the first page on.
            next = i + 1 < photos.size() ? photos[i + 1].Get("pph_no") : "0";
            previous = i > 0 ? photos[i - 1].Get("pph_no") : "0";
        }
    }
    const long long total =
        db.QueryNumber("SELECT count(*) FROM photo_replies WHERE pph_no = ?", {photo.Get("pph_no")});
    // Just the first page of comments goes with the photo, but the totals count them all.
    const PageWindow window = GetPageWindow(total, 1, kCommentsPerPage);
    // Ordered by number alone, so replies stand where they were written and not under their
    // comments as in CommentList.
    const std::vector<CRow> comments =
        db.Query("SELECT r.*, m.name AS writer_name FROM photo_replies r JOIN members m ON m.id = r.writer "
                 "WHERE r.pph_no = ? ORDER BY r.com_no LIMIT ?",
                 {photo.Get("pph_no"), kCommentsPerPage});
    // A missing setting and an empty one come out alike: source_yn is "n" and the title is empty.
    const std::string source = GetAlbumSetting(call, "photo_source:" + photo.Get("pph_no"), "");
    CXmlWriter xml;
    // The photo's own writer comes before every comment: the first w_name is the photo's.
    xml.Open("data")
        .Element("board_nm", photo.Get("folder_name"))
        .Element("tot_page", window.pages)
        .Element("page_no", 1)
        .Element("tot_coms", total)
        .Element("photoreplycnt", total)
        .Element("bo_title", photo.Get("title"))
        .Element("bo_more", "")
        .Element("bo_msg", photo.Get("message"))
        .Element("w_name", photo.Get("writer_name"))
        .Element("w_time", CompactStamp(photo.Get("written")).substr(0, 12))
        .Element("bo_n_no", next)
        .Element("bo_p_no", previous)
        .Element("narration_flag", "n")
        .Element("img_url", GetPhotoUrl(call, photo, kFullWidth, kFullHeight))
        .Element("img_main", GetPhotoUrl(call, photo, kThumbWidth, kThumbHeight))
        .Element("level_id", "0")
        .Element("scrap_bopen", "n")
        .Element("img_format", "jpg")
        .Element("source_yn", source.empty() ? "n" : "Y")
        .Element("source_id", "")
        .Element("source_title", source)
        .Element("source_type", "")
        .Element("openscrap_yn", "n");
    for (const CRow& comment : comments) {
        xml.Open("com")
            .Element("voice_flag", "0")
            .Element("com_no", comment.Get("com_no"))
            .Element("com_msg", comment.Get("message"))
            .Element("w_name", comment.Get("writer_name"))
            .Element("w_id", comment.Get("writer"))
            .Close();
    }
    return XmlAnswer(xml.Finish());
}

// FindPhoto lets through anyone who may read the folder, so ownership has to be checked here.
CAnswer PhotoDelete(CCallContext& call, const CRow& photo)
{
    if (call.GetMember() != photo.Get("owner")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    call.GetDb().Run("DELETE FROM photos WHERE pph_no = ?", {photo.Get("pph_no")});
    return DataAnswer();
}

// Unlike the photo list, this one is paged by the database: every comment of a readable photo is
// shown, so the plain count gives the right totals.
CAnswer CommentList(CCallContext& call, const CRow& photo)
{
    CDatabase& db = call.GetDb();
    const long long total =
        db.QueryNumber("SELECT count(*) FROM photo_replies WHERE pph_no = ?", {photo.Get("pph_no")});
    if (total == 0) {
        return NoContentAnswer();
    }
    // Rows sort by the comment they belong to, then by their own number. With comments 5 and 6 and
    // a reply 8 to 5, the keys are (5,5), (5,8), (6,6), which gives 5, 8, 6. A page is cut by
    // rows, so it may begin with a reply whose comment ended the page before.
    const PageWindow window = GetPageWindow(total, call.GetPage("page"), kCommentListPageSize);
    // A comment is its own parent; its replies follow it.
    const std::vector<CRow> comments = db.Query(
        "SELECT r.com_no, CASE WHEN r.parent_no = 0 THEN r.com_no ELSE r.parent_no END AS com_parent_no, "
        "r.message AS com_msg, r.writer AS w_id, m.name AS w_name, '0' AS voice_flag, r.written AS w_time "
        "FROM photo_replies r JOIN members m ON m.id = r.writer WHERE r.pph_no = ? "
        "ORDER BY CASE WHEN r.parent_no = 0 THEN r.com_no ELSE r.parent_no END, r.com_no LIMIT ? OFFSET ?",
        {photo.Get("pph_no"), window.size, window.offset});
    CXmlWriter xml;
    xml.Open("data")
        .Element("tot_coms", total)
        .Element("tot_page", window.pages)
        .Element("photoreplycnt", total)
        .Element("p_page_cnt", window.pages)
        .Element("p_page", window.page)
        .Element("p_coms", static_cast<long long>(comments.size()));
    for (const CRow& comment : comments) {
        // The row is passed whole, so the field names come from the aliases in the query; renaming
        // an alias there changes the answer.
        xml.Open("com").Columns(comment).Close();
    }
    return XmlAnswer(xml.Finish());
}

// Refuses a text that the same member has already written under the same photo, whether as a
// comment or as a reply. The same words under another photo, or from another member, pass.
CAnswer CommentWrite(CCallContext& call, const CRow& photo)
{
    CXmlBody body;
    // A body that does not read merely skips the comparison; WriteReply is then called all the
    // same, and its refusal is what the caller gets.
    if (call.ReadBody(body) &&
        call.GetDb().QueryNumber(
            "SELECT count(*) FROM photo_replies WHERE pph_no = ? AND writer = ? AND message = ?",
            {photo.Get("pph_no"), call.GetMember(), body.GetText("content")}) > 0) {
        return StatusAnswer(503, "동일한 내용의 댓글은 입력 할 수 없습니다.");
    }
    CAnswer refusal;
    if (!WriteReply(call, kPhotoReplies, photo, refusal)) {
        return refusal;
    }
    return DataAnswer();
}

CAnswer CommentDelete(CCallContext& call, const CRow& photo)
{
    CDatabase& db = call.GetDb();
    const long long number = call.GetParamNumber("reply");
    // The number is looked up together with the photo, so a comment of another photo counts as
    // already deleted.
    if (db.QueryNumber("SELECT count(*) FROM photo_replies WHERE pph_no = ? AND com_no = ?",
                       {photo.Get("pph_no"), number}) == 0) {
        return StatusAnswer(500, "해당 글은 삭제된 데이터 입니다.");
    }
    // A comment goes only once its replies are gone.
    if (db.QueryNumber("SELECT count(*) FROM photo_replies WHERE parent_no = ?", {number}) > 0) {
        return StatusAnswer(403, "댓글이 달려 있어 삭제 할 수 없습니다");
    }
    return DeleteReply(call, kPhotoReplies, photo);
}

} // namespace

// Ties each path to its handler. Where WithFound is used, the finder runs first and the handler
// gets the row it found: the owner from OpenAlbum, the photo from FindPhoto. The names in braces
// are those the handlers pass to GetParam and GetParamNumber, so the two must change together.
void AddAlbumRoutes(CRouter& router)
{
    const MemberCallAdder add{router};
    // This path also fits the pattern with {folder} below, with "list" as the folder, so take care
    // when reordering the two.
    add("GET", "hmyd.svc/{owner}/photo/folder/list", WithFound(OpenAlbum, FolderList));
    add("GET", "hmyd.svc/{owner}/photo", WithFound(OpenAlbum, PhotoList));
    add("GET", "hmyd.svc/{owner}/photo/folder/{folder}", WithFound(OpenAlbum, PhotoList));
    // Has no finder: PhotoPost checks the owner and the folder itself.
    add("POST", "hmyd.svc/{owner}/photo/folder/{folder}", PhotoPost);
    add("GET", "hmyd.svc/{owner}/photo/folder/{folder}/item/{item}", WithFound(FindPhoto, PhotoItem));
    // Without a folder part the photo is sought in the whole album, and its neighbours come from
    // there too.
    add("GET", "hmyd.svc/{owner}/photo/item/{item}", WithFound(FindPhoto, PhotoItem));
    add("DELETE", "hmyd.svc/{owner}/photo/folder/{folder}/item/{item}", WithFound(FindPhoto, PhotoDelete));
    // The item follows "photo" directly here, unlike in the paths for writing and deleting
    // comments, which go through folder and item.
    add("GET", "hmyd.svc/{owner}/photo/{item}/reply", WithFound(FindPhoto, CommentList));
    add("POST", "hmyd.svc/{owner}/photo/folder/{folder}/item/{item}/reply",
        WithFound(FindPhoto, CommentWrite));
    add("DELETE", "hmyd.svc/{owner}/photo/folder/{folder}/item/{item}/reply/{reply}",
        WithFound(FindPhoto, CommentDelete));
}

} // namespace devservice
