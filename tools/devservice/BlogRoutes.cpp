// blog.svc: a blog's main page (134), owner profile (135), post pages (136, 137), photo
// thumbnails (138), menus (139), folders (140), posts (141-143), comments (144-146) and the blog
// guestbook (147-151). A blog is addressed by its id or by its owner's member id.
#include "Routes.h"

#include "ServiceRules.h"
#include "XmlWriter.h"

#include <algorithm>

namespace devservice {

namespace {

// Used on the blog's main page for three separate lists: pictures, posts and comments. Each is cut
// at five on its own, so a post can be among the recent posts and also supply a recent picture.
constexpr int kRecentItems = 5;
// Used when the query gives no usable "perpage": lists of posts, folders, comments and guestbook
// entries start from this number, thumbnails from the larger one below.
constexpr int kDefaultPerPage = 10;
constexpr int kDefaultThumbsPerPage = 12;
// What a field its owner keeps private reads.
constexpr char kHiddenText[] = "비공개";
// Upper bound for a caller's "perpage". It limits the rows or pictures that one answer carries.
constexpr int kMaxPerPage = 50;
// Stands in for the text of a secret comment in GetComments. The comment itself stays in the list,
// so counts and page positions are the same for every reader.
constexpr char kSecretComment[] = "비밀 댓글입니다.";
// Stands in for the text of a secret guestbook entry, and of the replies under it, in
// GuestbookList.
constexpr char kSecretEntry[] = "비밀글입니다.";

// Finds the blog named in the path, or fills refusal and returns false. A blog id wins over a
// member id: the owner match counts only when no blog has the text as its id. If an owner has
// several blogs, the lowest blog_id is taken. The row also carries owner_name and owner_id from
// the joined member, and the handlers compare owner_id with the caller to decide rights.
bool FindBlog(CCallContext& call, CRow& blog, CAnswer& refusal)
{
    const std::string& id = call.GetParam("blog");
    blog = call.GetDb().QueryRow(
        "SELECT b.*, m.name AS owner_name, m.id AS owner_id FROM blogs b JOIN members m ON m.id = b.owner "
        "WHERE b.blog_id = ?1 OR (b.owner = ?1 AND NOT EXISTS (SELECT 1 FROM blogs c WHERE c.blog_id = ?1)) "
        "ORDER BY b.blog_id LIMIT 1",
        {id});
    if (blog.IsEmpty()) {
        refusal = StatusAnswer(404, "존재하지 않는 블로그입니다.");
        return false;
    }
    // A closed blog is refused to everyone but its owner, who still reaches it through the same
    // calls.
    if (blog.GetNumber("closed") != 0 && call.GetMember() != blog.Get("owner_id")) {
        refusal = StatusAnswer(503, answer_text::kClosed);
        return false;
    }
    return true;
}

// Takes "perpage" from the query. Text that is no number, zero and negative values give the
// fallback, and large values are cut: with a fallback of 10, "0" gives 10, "20" gives 20 and "200"
// gives 50.
int ReadPerPage(const CCallContext& call, int fallback)
{
    long long value = 0;
    if (!ReadNumber(call.GetQuery("perpage"), value) || value < 1) {
        return fallback;
    }
    // The minimum is taken as long long before the cast, so a huge number is cut to 50 first and
    // cannot overflow the int.
    return static_cast<int>(std::min<long long>(value, kMaxPerPage));
}

// The page of `total` items that the query's "pageno" and "perpage" ask for.
PageWindow GetAskedWindow(const CCallContext& call, long long total, int fallbackPerPage)
{
    // The fallback applies to the page size only. The caller must pass the count of the same items
    // it will slice, since the number of pages is worked out from it.
    return GetPageWindow(total, call.GetPage("pageno"), ReadPerPage(call, fallbackPerPage));
}

// The paging fields of a list.
CXmlWriter& WritePaging(CXmlWriter& xml, long long total, const PageWindow& window)
{
    // The writer is returned so that a caller can go on with its own fields or open the next
    // element in the same chain, as PostList and CommentList do.
    return xml.Element("totalcount", total)
        .Element("totalpage", window.pages)
        .Element("pageno", window.page)
        .Element("perpage", window.size);
}

// The picture markers of a post's content, in order ("{{{pic:path}}}" paths without ".jpg").
std::vector<std::string> GetPicturePaths(std::string_view content)
{
    std::vector<std::string> paths;
    std::size_t at = 0;
    // Each round starts after the marker found before it, so the paths come out in the order of
    // the text, and a picture used twice is returned twice.
    while ((at = content.find("{{{pic:", at)) != std::string_view::npos) {
        const std::size_t end = content.find("}}}", at);
        // A marker without its closing braces ends the search. The paths found before it are kept.
        if (end == std::string_view::npos) {
            break;
        }
        // The opening "{{{pic:" is 7 characters long. For "{{{pic:a/b}}}" at position 0 the
        // closing braces are at 10, so the path is the 3 characters from position 7, "a/b".
        paths.emplace_back(content.substr(at + 7, end - at - 7));
        at = end + 3;
    }
    return paths;
}

// A picture path of a post at another size ("..._480x360" becomes "..._160x120"); uploads keep
// their one size.
std::string ResizedPath(const std::string& path, int width, int height)
{
    // The size is expected after the last underscore, so underscores earlier in the path do no
    // harm. A path without an underscore, or with no "x" after the last one, has no size to
    // replace and is returned as it is. "pic/a_b_480x360" at 160 by 120 becomes "pic/a_b_160x120".
    const std::size_t mark = path.rfind('_');
    if (path.compare(0, 7, "upload/") == 0 || mark == std::string::npos ||
        path.find('x', mark) == std::string::npos) {
        return path;
    }
    return path.substr(0, mark) + "_" + std::to_string(width) + "x" + std::to_string(height);
}

// Reads the posts of a blog that the caller may see, newest first, with post_seq deciding between
// equal times. A negative menu or folder switches that filter off, so -1, -1 means the whole blog.
// All matching rows are returned and callers slice them themselves. The joins are inner ones, so a
// post whose menu or writer has no row does not appear.
std::vector<CRow> GetPosts(CCallContext& call, const CRow& blog, long long menu, long long folder)
{
    // Only the owner gets secret posts. The result goes into the query as ?4, so for others secret
    // posts are missing from the rows and also from every total counted from them.
    const bool owner = call.GetMember() == blog.Get("owner_id");
    return call.GetDb().Query(
        "SELECT p.*, l.name AS lmenu_name, m.name AS writer_name, (SELECT count(*) FROM blog_comments c "
        "WHERE "
        "c.post_seq = p.post_seq) AS comment_cnt FROM blog_posts p JOIN blog_menus l ON l.blog_id = "
        "p.blog_id AND "
        "l.lmenu_seq = p.lmenu_seq JOIN members m ON m.id = p.writer WHERE p.blog_id = ?1 AND (?2 < 0 OR "
        "p.lmenu_seq = ?2) AND (?3 < 0 OR p.smenu_seq = ?3) AND (?4 = 1 OR p.secret_yn = 0) "
        "ORDER BY p.written DESC, p.post_seq DESC",
        {blog.Get("blog_id"), menu, folder, owner ? 1 : 0});
}

// "YYYYMMDD" of the owner's birthday.
std::string BirthText(const CRow& owner)
{
    // The stored birthday has five characters, month and day around a separator. Birth year 1975
    // with "03-15" gives "19750315": characters 0 and 1, then 3 and 4, skipping the separator. Any
    // other length gives an empty text rather than a broken date.
    const std::string& monthDay = owner.Get("birthday");
    if (monthDay.size() != 5) {
        return std::string();
    }
    return std::to_string(owner.GetNumber("birth_year")) + monthDay.substr(0, 2) + monthDay.substr(3, 2);
}

// Writes the owner's fields into the element the caller has opened, and leaves it open so that the
// caller can add more. The main page and the profile page share it; withFileName marks the profile
// page, which also names the picture file. Personal data comes from the member row, while the
// titles, nickname and profile text come from the blog row.
void WriteProfileFields(CCallContext& call, CXmlWriter& xml, const CRow& blog, bool withFileName)
{
    // The member is read by owner_id from the joined row, not by the path's text, which may have
    // been the blog's id.
    const CRow owner = GetMember(call.GetDb(), blog.Get("owner_id"));
    xml.Element("yard_title", blog.Get("yard_title"))
        .Element("yard_domain", "blog/" + blog.Get("blog_id"))
        .Element("name", owner.Get("name"))
        .Element("gendercd", owner.Get("sex"))
        .Element("bloodcd", owner.Get("blood"))
        .Element("email", owner.GetNumber("email_open") != 0 ? owner.Get("email") : std::string(kHiddenText))
        .Element("hphone", owner.Get("home_phone"))
        .Element("wphone", "")
        .Element("hcellphone",
                 owner.GetNumber("cellphone_open") != 0 ? owner.Get("cellphone") : std::string())
        .Element("postcode", "")
        .Element("haddress", owner.Get("address"))
        .Element("haddress2", "")
        .Element("bopensearch", "y")
        .Element("birth", BirthText(owner))
        .Element("firstlogin", "")
        .Element("lastlogin", "")
        .Element("blood", owner.Get("blood"))
        .Element("hmyd_open", "y")
        .Element("hmyd_id", owner.Get("id"))
        .Element("image", withFileName || !owner.Get("door").empty() ? GetDoorUrl(call, owner)
                                                                     : std::string("about:blank"));
    // Only the profile page has this field. It stays empty when the owner has no picture, although
    // the "image" field above still gets an address from GetDoorUrl in that case.
    if (withFileName) {
        xml.Element("fid_fnm", owner.Get("door").empty() ? std::string() : owner.Get("id") + ".jpg");
    }
    xml.Element("nickname", blog.Get("nickname"))
        .Element("content", blog.Get("profile"))
        .Element("blunar", owner.Get("solar") == "n" ? 1 : 0)
        .Element("cate_cd", 0);
}

// Reads the blog's menus in their display order, each with the number of its folders. BlogMain and
// MenuList hand the rows to Columns unchanged, so the aliases and the constant columns here are
// chosen for the answer; renaming one changes both answers.
std::vector<CRow> GetMenus(CCallContext& call, const CRow& blog)
{
    return call.GetDb().Query(
        "SELECT l.lmenu_seq, l.name AS menu_nm, '' AS general_fid, '' AS general_fnm, '' AS focus_fid, "
        "'' AS focus_fnm, l.require_type, l.totalview_yn, l.board_cat_seq, (SELECT count(*) FROM "
        "blog_folders f "
        "WHERE f.blog_id = l.blog_id AND f.lmenu_seq = l.lmenu_seq) AS smenu_cnt, l.menu_order FROM "
        "blog_menus l "
        "WHERE l.blog_id = ? ORDER BY l.menu_order",
        {blog.Get("blog_id")});
}

// Counts the visit, then writes the profile, the visitor numbers, recent pictures, posts and
// comments, and the menus. The sections are written one after another into a single writer, and
// each Close before an Open ends the section before it, so moving a block means moving its Close
// as well.
CAnswer BlogMain(CCallContext& call, const CRow& found)
{
    // A copy, because the visit below changes the counters and the row is then read again.
    CRow blog = found;
    CDatabase& db = call.GetDb();
    // The owner's own calls do not raise the visitor counts.
    if (call.GetMember() != blog.Get("owner_id")) {
        db.Run("UPDATE blogs SET total_visitor_cnt = total_visitor_cnt + 1, new_visitor_cnt = "
               "new_visitor_cnt + 1 "
               "WHERE blog_id = ?",
               {blog.Get("blog_id")});
        // Read again for the new visitor counts.
        CAnswer refusal;
        // The result is not checked: the row was found just before, and only its counters have
        // changed. The path is resolved in the same way as the first time, so the same blog comes
        // back.
        FindBlog(call, blog, refusal);
    }
    // One read serves both the pictures and the recent posts. For the owner it includes secret
    // posts.
    const std::vector<CRow> posts = GetPosts(call, blog, -1, -1);
    CXmlWriter xml;
    xml.Open("list").Open("profile");
    WriteProfileFields(call, xml, blog, false);
    xml.Close()
        .Open("yard_index")
        .Element("todayis", blog.Get("todayis"))
        .Element("intro", blog.Get("intro"))
        .Element("photoview_use_yn", "1")
        .Element("total_visitor_cnt", blog.Get("total_visitor_cnt"))
        .Element("new_visitor_cnt", blog.Get("new_visitor_cnt"))
        .Close()
        .Open("recent_images");
    int images = 0;
    for (const CRow& post : posts) {
        const std::vector<std::string> pictures = GetPicturePaths(post.Get("content"));
        // Each post gives at most its first picture, so five pictures come from five different
        // posts. Once five are written the remaining posts are passed over.
        if (pictures.empty() || images == kRecentItems) {
            continue;
        }
        // The part after the last slash. Without a slash rfind returns npos, and npos + 1 wraps to
        // 0, so the whole path is the name.
        const std::string name = pictures.front().substr(pictures.front().rfind('/') + 1);
        xml.Open("postimg")
            .Element("lmenu_seq", post.Get("lmenu_seq"))
            .Element("smenu_seq", post.Get("smenu_seq"))
            .Element("post_seq", post.Get("post_seq"))
            .Element("title", post.Get("title"))
            .Element("file_link", call.GetPictureUrl(pictures.front() + ".jpg"))
            .Element("file_nm", name + ".jpg")
            .Element("fid", name)
            .Element("image", call.GetPictureUrl(ResizedPath(pictures.front(), 160, 120) + ".jpg"))
            .Element("file_type", "jpg")
            .Close();
        ++images;
    }
    xml.Close().Open("recent_posts");
    // The posts are already newest first, so the first five are the recent ones. Unlike the
    // pictures above, posts without a picture count here too.
    for (std::size_t i = 0; i < posts.size() && i < kRecentItems; ++i) {
        xml.Open("post")
            .Element("id", posts[i].Get("writer"))
            .Element("title", posts[i].Get("title"))
            .Element("comment_cnt", posts[i].Get("comment_cnt"))
            .Element("write_cnt", posts[i].Get("visit_cnt"))
            .Element("lmenu_seq", posts[i].Get("lmenu_seq"))
            .Element("smenu_seq", posts[i].Get("smenu_seq"))
            .Element("post_seq", posts[i].Get("post_seq"))
            .Close();
    }
    // Secret comments and comments on secret posts are left out for every caller, the owner
    // included. The time is cut to its first 16 characters, which drops the rest of the stored
    // stamp.
    const std::vector<CRow> comments =
        db.Query("SELECT c.writer AS id, c.content, substr(c.written, 1, 16) AS write_dt, c.post_seq, "
                 "p.lmenu_seq, p.smenu_seq "
                 "FROM blog_comments c JOIN blog_posts p ON p.post_seq = c.post_seq WHERE p.blog_id = ? AND "
                 "p.secret_yn = 0 "
                 "AND c.secret_yn <> 'y' ORDER BY c.written DESC, c.comment_seq DESC LIMIT ?",
                 {blog.Get("blog_id"), kRecentItems});
    xml.Close().Open("recent_comments");
    for (const CRow& comment : comments) {
        xml.Open("comment").Columns(comment).Close();
    }
    xml.Close().Open("lmenus");
    for (const CRow& menu : GetMenus(call, blog)) {
        xml.Open("lmenu").Columns(menu).Close();
    }
    return XmlAnswer(xml.Finish());
}

// Sends the shared profile fields with the picture's file name, then the two texts that the main
// page puts in its "yard_index" part. Nothing is counted as a visit here.
CAnswer BlogProfile(CCallContext& call, const CRow& blog)
{
    CXmlWriter xml;
    xml.Open("profile");
    WriteProfileFields(call, xml, blog, true);
    xml.Element("todayis", blog.Get("todayis")).Element("intro", blog.Get("intro"));
    return XmlAnswer(xml.Finish());
}

// Writes one post's fields for a list (inList) or for its own page, into an element the caller has
// opened. The row must have writer_name and comment_cnt, which both GetPosts and FindPost select
// besides the post's own columns. Fields the service does not keep are sent as fixed values.
void WritePostFields(CCallContext& call, CXmlWriter& xml, const CRow& post, bool inList)
{
    // Looks at the stored text with its markers, before ExpandPictures is applied to it for the
    // "content" field. The result is the "attach_flag" below.
    const bool pictures = !GetPicturePaths(post.Get("content")).empty();
    xml.Element("post_seq", post.Get("post_seq"))
        .Element("smenu_seq", post.Get("smenu_seq"))
        .Element("lmenu_seq", post.Get("lmenu_seq"));
    // Only rows from GetPosts have lmenu_name. The queries in FindPost and PostItem do not join
    // the menus, so the post page must not ask for it.
    if (inList) {
        xml.Element("lmenu_name", post.Get("lmenu_name"));
    }
    xml.Element("id", post.Get("blog_id"))
        .Element("doc_seq", post.Get("post_seq"))
        .Element("title", post.Get("title"))
        .Element("writer_id", post.Get("writer"))
        .Element("writer_nm", post.Get("writer_name"))
        .Element("visit_cnt", post.Get("visit_cnt"))
        .Element("write_dt", post.Get("written"))
        .Element("write_ip", inList ? "0" : "")
        .Element("open", post.Get("open"))
        .Element("group_no", 0)
        .Element("scrap_yn", post.Get("scrap_yn"))
        .Element("search_yn", post.Get("search_yn"))
        .Element("rss_open", 1)
        .Element("trackback_yn", 0)
        .Element("value", "")
        .Element("comment_cnt", post.Get("comment_cnt"))
        .Element("trackback_cnt", 0)
        .Element("secret_yn", post.Get("secret_yn"))
        .Element("scrap_cnt", 0)
        .Element("notice_yn", post.Get("notice_yn"))
        .Element("answer_seq", "")
        .Element("answer_order", "")
        .Element("answer_indent", "")
        .Element("comment_auth", post.Get("comment_auth"))
        .Element("scrap_auth", post.Get("scrap_auth"))
        .Element("master_id", 0)
        .Element("recent_scrap_dt", "")
        .Element("inverse_date", "")
        .Element("org_open", 0)
        .Element("content", call.ExpandPictures(post.Get("content")))
        .Element("attach_flag", pictures ? "y" : "n")
        .Element("mobile_yn", 0);
}

// Lists a menu's posts page by page, and serves both the path with a folder and the one without.
// An unknown menu is answered with 404, while a known menu without visible posts gives the "no
// content" answer.
CAnswer PostList(CCallContext& call, const CRow& blog)
{
    const long long menu = call.GetParamNumber("menu");
    if (call.GetDb().QueryNumber("SELECT count(*) FROM blog_menus WHERE blog_id = ? AND lmenu_seq = ?",
                                 {blog.Get("blog_id"), menu}) == 0) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    // Without a folder in the path, -1 switches the folder filter off. Folder 0 is a real filter
    // and selects the posts that lie directly in the menu.
    const long long folder = call.GetParam("folder").empty() ? -1 : call.GetParamNumber("folder");
    const std::vector<CRow> posts = GetPosts(call, blog, menu, folder);
    if (posts.empty()) {
        return NoContentAnswer();
    }
    const PageWindow window = GetAskedWindow(call, static_cast<long long>(posts.size()), kDefaultPerPage);
    // Both ends are held within the list, so an offset past the end gives an empty page rather
    // than a read outside the vector. For 23 posts, offset 20 and size 10 give first 20 and last
    // 23, which is three posts.
    const int first = std::min(window.offset, static_cast<int>(posts.size()));
    const int last = std::min(first + window.size, static_cast<int>(posts.size()));
    CXmlWriter xml;
    WritePaging(xml.Open("list"), static_cast<long long>(posts.size()), window)
        .Element("writeauth", call.GetMember() == blog.Get("owner_id") ? "y" : "n");
    for (int i = first; i < last; ++i) {
        xml.Open("post");
        WritePostFields(call, xml, posts[static_cast<std::size_t>(i)], true);
        xml.Close();
    }
    return XmlAnswer(xml.Finish());
}

// Lists pictures rather than posts: each picture of each visible post is one item, and paging
// counts them. A post with three pictures takes three places and may be split between two pages.
CAnswer Thumbnails(CCallContext& call, const CRow& blog)
{
    CDatabase& db = call.GetDb();
    long long menu = -1;
    const std::string menuText = call.GetQuery("lmenuno");
    // The menu number is read only when one is given and "showall" is not set. In the other cases
    // menu stays -1 and the pictures of all menus are listed.
    if (!menuText.empty() && !IsSetFlag(call.GetQuery("showall")) && !ReadNumber(menuText, menu)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    // Each picture keeps its own copy of the post's row, since the rows from GetPosts are gone
    // once the loop below has ended.
    struct Image
    {
        CRow post;
        std::string path;
    };
    std::vector<Image> images;
    for (const CRow& post : GetPosts(call, blog, menu, -1)) {
        for (const std::string& path : GetPicturePaths(post.Get("content"))) {
            images.push_back(Image{post, path});
        }
    }
    if (images.empty()) {
        return NoContentAnswer();
    }
    const PageWindow window =
        GetAskedWindow(call, static_cast<long long>(images.size()), kDefaultThumbsPerPage);
    const std::size_t first = std::min<std::size_t>(static_cast<std::size_t>(window.offset), images.size());
    const std::size_t last =
        std::min<std::size_t>(first + static_cast<std::size_t>(window.size), images.size());
    CXmlWriter xml;
    xml.Open("list")
        .Element("totalcount", static_cast<long long>(images.size()))
        .Element("totalpages", window.pages);
    // The page's pictures grouped by the folder (or menu) of their post, in page order.
    std::size_t at = first;
    // Each round takes one run of neighbouring pictures with the same menu and folder. Only
    // neighbours are joined, so pictures from folders A, A, B, A make three groups, with counts 2,
    // 1 and 1. The end starts at a picture that matches its own key, so a round takes at least one
    // and the loop moves on.
    while (at < last) {
        const CRow& post = images[at].post;
        const std::string key = post.Get("lmenu_seq") + "/" + post.Get("smenu_seq");
        std::size_t end = at;
        while (end < last &&
               images[end].post.Get("lmenu_seq") + "/" + images[end].post.Get("smenu_seq") == key) {
            ++end;
        }
        // A post in a folder gives the group that folder's name. Folder number 0 means no folder,
        // and the menu's name is used.
        const std::string groupName =
            post.GetNumber("smenu_seq") != 0
                ? db.QueryRow("SELECT name FROM blog_folders WHERE blog_id = ? AND smenu_seq = ?",
                              {blog.Get("blog_id"), post.Get("smenu_seq")})
                      .Get("name")
                : post.Get("lmenu_name");
        xml.Open("group")
            .Element("name", groupName)
            .Element("lmenu_seq", post.Get("lmenu_seq"))
            .Open("images")
            .Element("count", static_cast<long long>(end - at));
        for (std::size_t i = at; i < end; ++i) {
            xml.Open("image")
                .Element("post_title", images[i].post.Get("title"))
                .Element("post_date", DayText(images[i].post.Get("written")))
                .Element("original_url", call.GetPictureUrl(images[i].path + ".jpg"))
                .Element("thumbnail_url", call.GetPictureUrl(ResizedPath(images[i].path, 160, 120) + ".jpg"))
                .Element("home_id", blog.Get("blog_id"))
                .Element("post_seq", images[i].post.Get("post_seq"))
                .Close();
        }
        // Closes "images" and then "group". Both were opened in this round.
        xml.Close().Close();
        at = end;
    }
    return XmlAnswer(xml.Finish());
}

CAnswer MenuList(CCallContext& call, const CRow& blog)
{
    CXmlWriter xml;
    xml.Open("list");
    for (const CRow& menu : GetMenus(call, blog)) {
        xml.Open("lmenu").Columns(menu).Close();
    }
    return XmlAnswer(xml.Finish());
}

// Lists the folders of one menu. The menu is read first because its name and its totalview_yn head
// the list, and because an unknown menu is a 404. A menu without folders still gets a list, with a
// total of 0.
CAnswer FolderList(CCallContext& call, const CRow& blog)
{
    CDatabase& db = call.GetDb();
    const CRow menu = db.QueryRow("SELECT * FROM blog_menus WHERE blog_id = ? AND lmenu_seq = ?",
                                  {blog.Get("blog_id"), call.GetParamNumber("menu")});
    if (menu.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    const long long total =
        db.QueryNumber("SELECT count(*) FROM blog_folders WHERE blog_id = ? AND lmenu_seq = ?",
                       {blog.Get("blog_id"), menu.Get("lmenu_seq")});
    // The count comes from a query of its own and the rows are cut by LIMIT and OFFSET, unlike
    // PostList, which reads all rows and slices them. Both queries must keep the same WHERE
    // condition, or the page numbers no longer fit the rows.
    const PageWindow window = GetAskedWindow(call, total, kDefaultPerPage);
    const std::vector<CRow> folders = db.Query(
        "SELECT smenu_seq, name AS menu_nm, '' AS link, open, '0' AS group_no, menu_type, "
        "'일반' AS type_nm, 'n' AS diary_use_yn FROM blog_folders WHERE blog_id = ? AND lmenu_seq = ? "
        "ORDER BY smenu_seq LIMIT ? OFFSET ?",
        {blog.Get("blog_id"), menu.Get("lmenu_seq"), window.size, window.offset});
    CXmlWriter xml;
    xml.Open("list")
        .Element("lmenu_nm", menu.Get("name"))
        .Element("lmenu_totalview_yn", menu.Get("totalview_yn"));
    WritePaging(xml, total, window);
    for (const CRow& folder : folders) {
        xml.Open("smenu").Columns(folder).Close();
    }
    return XmlAnswer(xml.Finish());
}

// The success answer shared by the calls that write or delete. The number names what was written
// or removed: a post's or comment's sequence number, an entry's number in its year, or a reply's
// number under its entry.
CAnswer WriteAnswer(long long number)
{
    CXmlWriter xml;
    xml.Open("response")
        .Element("response_no", number)
        .Element("response_detail", 0)
        .Element("data", "success");
    return XmlAnswer(xml.Finish());
}

// Reads a flag that may come as a number or as a word. A number is returned as it is, so "4" stays
// 4; an empty text gives the fallback; other text becomes 1 or 0 through IsSetFlag. The number is
// tried first so that levels above 1 are not reduced to a flag.
long long ReadFlagNumber(const CXmlBody& body, const char* name, long long fallback)
{
    const std::string text = body.GetText(name);
    long long value = 0;
    if (ReadNumber(text, value)) {
        return value;
    }
    if (text.empty()) {
        return fallback;
    }
    return IsSetFlag(text) ? 1 : 0;
}

// Stores a new post by the blog's owner. Menu, folder and every attached picture are checked
// before the insert, so a refused call leaves no row behind.
CAnswer PostWrite(CCallContext& call, const CRow& blog)
{
    if (call.GetMember() != blog.Get("owner_id")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    CXmlBody body;
    if (!call.ReadBody(body)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    long long menu = 0;
    long long folder = 0;
    // The menu is required and must belong to this blog. The number is read first, since the query
    // uses it.
    if (!ReadNumber(body.GetText("LmenuSeq"), menu) ||
        db.QueryNumber("SELECT count(*) FROM blog_menus WHERE blog_id = ? AND lmenu_seq = ?",
                       {blog.Get("blog_id"), menu}) == 0) {
        return StatusAnswer(400, "게시판을 찾을 수 없습니다.");
    }
    // The folder is optional. An empty text leaves it at 0, and a 0 that is sent means the same,
    // so neither is looked up. Another number must be a folder of this very menu, not just of the
    // blog.
    if (!body.GetText("SmenuSeq").empty() &&
        (!ReadNumber(body.GetText("SmenuSeq"), folder) ||
         (folder != 0 && db.QueryNumber("SELECT count(*) FROM blog_folders WHERE "
                                        "blog_id = ? AND lmenu_seq = ? AND smenu_seq = ?",
                                        {blog.Get("blog_id"), menu, folder}) == 0))) {
        return StatusAnswer(400, "폴더를 찾을 수 없습니다.");
    }
    std::string content = body.GetText("Content");
    for (const XmlElement* attach : body.GetRoot().FindAll("AttachName")) {
        if (attach->text.empty()) {
            continue;
        }
        // The upload must belong to the caller. A name that exists but was uploaded by another
        // member is refused like an unknown one.
        if (db.QueryNumber("SELECT count(*) FROM uploads WHERE name = ? AND member = ?",
                           {attach->text, call.GetMember()}) == 0) {
            return StatusAnswer(400, "첨부한 사진을 찾을 수 없습니다.");
        }
        // Attached pictures become markers at the end of the text, in the order they were sent.
        // GetPicturePaths then finds them like any other, and the "upload/" prefix makes
        // ResizedPath leave them at their one size.
        content += "{{{pic:upload/" + attach->text + "}}}";
    }
    std::string title = body.GetText("Title");
    if (title.empty()) {
        title = "제목 없음";
    }
    // The values follow the column list by position, so a new column needs its place in both.
    // Flags missing from the body get the fallbacks given here: SearchYn is 1, and CommentAuth is
    // 4, which CommentWrite accepts because it refuses only 0.
    db.Run(
        "INSERT INTO blog_posts(blog_id, lmenu_seq, smenu_seq, writer, title, content, open, secret_yn, "
        "notice_yn, "
        "comment_auth, scrap_auth, scrap_yn, search_yn, tag, diary_date, diary_weather, diary_feel, written) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {blog.Get("blog_id"), menu, folder, call.GetMember(), title, content,
         ReadFlagNumber(body, "Bopen", 0), ReadFlagNumber(body, "SecretYn", 0),
         ReadFlagNumber(body, "NoticeYn", 0), ReadFlagNumber(body, "CommentAuth", 4),
         ReadFlagNumber(body, "ScrapAuth", 0), ReadFlagNumber(body, "ScrapYn", 0),
         ReadFlagNumber(body, "SearchYn", 1), body.GetText("Tag"), body.GetText("DiaryDate"),
         body.GetText("DiaryWeather"), body.GetText("DiaryFeel"), call.GetStamp()});
    // Must be read before another insert on this connection, which would replace the number.
    return WriteAnswer(db.GetLastInsertId());
}

// Finds the blog and then the post within it, for the calls on a single post. The post must belong
// to the blog of the path, so a number from another blog is a 404. A secret post is a 403 for
// everyone but the owner, and this covers its comments too, since their calls also start here.
bool FindPost(CCallContext& call, CRow& blog, CRow& post, CAnswer& refusal)
{
    if (!FindBlog(call, blog, refusal)) {
        return false;
    }
    post = call.GetDb().QueryRow("SELECT p.*, m.name AS writer_name, (SELECT count(*) FROM blog_comments c "
                                 "WHERE c.post_seq = p.post_seq) AS "
                                 "comment_cnt FROM blog_posts p JOIN members m ON m.id = p.writer WHERE "
                                 "p.blog_id = ? AND p.post_seq = ?",
                                 {blog.Get("blog_id"), call.GetParamNumber("post")});
    if (post.IsEmpty()) {
        refusal = StatusAnswer(404, answer_text::kNotFound);
        return false;
    }
    if (post.GetNumber("secret_yn") != 0 && call.GetMember() != blog.Get("owner_id")) {
        refusal = StatusAnswer(403, answer_text::kNotAllowed);
        return false;
    }
    return true;
}

// The blog's owner alone may delete. FindPost has already tied the post to the blog, so its number
// is enough for the statement.
CAnswer PostDelete(CCallContext& call, const CRow& blog, const CRow& post)
{
    if (call.GetMember() != blog.Get("owner_id")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    call.GetDb().Run("DELETE FROM blog_posts WHERE post_seq = ?", {post.Get("post_seq")});
    return WriteAnswer(post.GetNumber("post_seq"));
}

// Reads one page of comments with each reply after its comment. This works because CommentWrite
// gives a top comment its own number as upper_comment_seq. Comments 10 and 11 and a reply 12 to
// comment 10 have the upper numbers 10, 11 and 10, so the order is 10, 12, 11; indent puts the
// comment before its replies.
std::vector<CRow> GetComments(CCallContext& call, const CRow& blog, const CRow& post,
                              const PageWindow& window)
{
    std::vector<CRow> comments = call.GetDb().Query("SELECT * FROM blog_comments WHERE post_seq = ? ORDER BY "
                                                    "upper_comment_seq, indent, comment_seq LIMIT ? OFFSET ?",
                                                    {post.Get("post_seq"), window.size, window.offset});
    for (CRow& comment : comments) {
        // A secret comment is read by the blog's owner and its writer alone.
        if (comment.Get("secret_yn") == "y" && call.GetMember() != blog.Get("owner_id") &&
            call.GetMember() != comment.Get("writer")) {
            // The row is built again column by column with only the content replaced. Its names,
            // numbers and secret mark stay, so WriteComment treats it like any other.
            CRow hidden;
            for (const auto& [name, value] : comment.GetColumns()) {
                hidden.Add(name, name == "content" ? std::string(kSecretComment) : value);
            }
            comment = std::move(hidden);
        }
    }
    return comments;
}

// New means written within the last day. The stamps are compared as text, which gives the order in
// time only while they are stored in the form that FormatStamp writes, with the larger units
// first.
bool IsNew(const CCallContext& call, const CRow& comment)
{
    return comment.Get("written") >= FormatStamp(AddDays(call.GetNow(), -1));
}

// One comment element. In the comment list (listedPost given) the comment also names its
// post's menu, folder and title, and its secret mark is 1 or 0; in the post page the mark is
// the stored "y" or "n".
void WriteComment(const CCallContext& call, CXmlWriter& xml, const CRow& comment, const CRow* listedPost)
{
    xml.Open("comment")
        .Element("comment_seq", comment.Get("comment_seq"))
        .Element("post_seq", comment.Get("post_seq"));
    if (listedPost != nullptr) {
        xml.Element("lmenu_seq", listedPost->Get("lmenu_seq"))
            .Element("smenu_seq", listedPost->Get("smenu_seq"))
            .Element("title", listedPost->Get("title"));
    }
    xml.Element("id", comment.Get("writer"))
        .Element("writer_id", comment.Get("writer"))
        .Element("writer_nm", comment.Get("writer_name"))
        .Element("content", comment.Get("content"))
        .Element("write_ip", "")
        .Element("homepage_url", comment.Get("homepage_url"))
        .Element("anony_passwd", "")
        .Element("write_dt", comment.Get("written"))
        .Element("comment_indent", comment.Get("indent"));
    // The comment list names a comment's own number, and a reply's comment, negated: a comment's
    // two numbers add up to 0.
    if (listedPost != nullptr) {
        // Comment 10 has the upper number 10 and is sent with -10; its reply 12 is sent with -10
        // as well. Adding the two numbers gives 0 for the comment and 2 for the reply, which tells
        // them apart.
        xml.Element("upper_comment_seq", -comment.GetNumber("upper_comment_seq"));
    } else {
        xml.Element("upper_comment_seq", comment.Get("upper_comment_seq"));
    }
    xml.Element("inverse_date", "").Element("new", IsNew(call, comment) ? "y" : "n");
    if (listedPost != nullptr) {
        xml.Element("secret_yn", comment.Get("secret_yn") == "y" ? 1 : 0);
    } else {
        xml.Element("secret_yn", comment.Get("secret_yn"));
    }
    xml.Close();
}

// Shows one post with its neighbours and, if wanted, a page of its comments. A reader other than
// the owner is counted first, and the post is read again so that the answer includes this visit.
CAnswer PostItem(CCallContext& call, const CRow& blog, const CRow& found)
{
    CRow post = found;
    CDatabase& db = call.GetDb();
    if (call.GetMember() != blog.Get("owner_id")) {
        db.Run("UPDATE blog_posts SET visit_cnt = visit_cnt + 1 WHERE post_seq = ?", {post.Get("post_seq")});
        // Repeats FindPost's select so that the row has the same columns, above all writer_name
        // and comment_cnt, which are used below. The post's number alone identifies it here, as
        // the blog was checked before.
        post = db.QueryRow(
            "SELECT p.*, m.name AS writer_name, (SELECT count(*) FROM blog_comments c WHERE c.post_seq = "
            "p.post_seq) AS comment_cnt FROM blog_posts p JOIN members m ON m.id = p.writer WHERE "
            "p.post_seq = ?",
            {post.Get("post_seq")});
    }
    // Neighbours in the post's menu, newest first: "next" is the newer post.
    const std::vector<CRow> posts = GetPosts(call, blog, post.GetNumber("lmenu_seq"), -1);
    // Both start empty and remain so if the post is not in the list. The neighbour fields then
    // carry the number 0.
    CRow next;
    CRow previous;
    for (std::size_t i = 0; i < posts.size(); ++i) {
        if (posts[i].Get("post_seq") == post.Get("post_seq")) {
            // The list is newest first, so the entry before this one is newer. For posts 9, 7 and
            // 4, post 7 has 9 as next and 4 as prev; post 9 has no next. Secret posts are not in a
            // visitor's list, so they are skipped as neighbours too.
            next = i > 0 ? posts[i - 1] : CRow();
            previous = i + 1 < posts.size() ? posts[i + 1] : CRow();
        }
    }
    const std::string showComments = call.GetQuery("showcomment");
    // Comments are shown unless the caller sends a "showcomment" that is not a set flag. The
    // comment totals and the empty "comments" element are sent in either case.
    const bool withComments = showComments.empty() || IsSetFlag(showComments);
    const long long total = post.GetNumber("comment_cnt");
    const PageWindow window = GetAskedWindow(call, total, kDefaultPerPage);
    CXmlWriter xml;
    xml.Open("list").Open("post");
    WritePostFields(call, xml, post, false);
    xml.Element("open_kr", post.GetNumber("open") == 0 ? "전체공개" : "비공개")
        .Element("video_attached", post.Get("video_attached"));
    // The post's own fields come before the neighbours: after "next" and "prev" open, the
    // number, folder and title fields belong to them.
    const auto neighbour = [&xml](const char* name, const CRow& row) {
        xml.Open(name)
            .Element("post_seq", row.IsEmpty() ? std::string("0") : row.Get("post_seq"))
            .Element("smenu_seq", row.IsEmpty() ? std::string("0") : row.Get("smenu_seq"))
            .Element("title", row.Get("title"))
            .Close();
    };
    neighbour("next", next);
    neighbour("prev", previous);
    xml.Element("commenttotalcount", total)
        .Element("commentotalpage", window.pages)
        .Element("commentpageno", window.page)
        .Element("commentperpage", window.size)
        .Open("comments");
    if (withComments) {
        for (const CRow& comment : GetComments(call, blog, post, window)) {
            WriteComment(call, xml, comment, nullptr);
        }
    }
    return XmlAnswer(xml.Finish());
}

// The list of a post's comments by itself, where each one also carries the post's menu, folder and
// title. The total includes secret comments, which agrees with GetComments: it hides their text
// but keeps the rows.
CAnswer CommentList(CCallContext& call, const CRow& blog, const CRow& post)
{
    const long long total = post.GetNumber("comment_cnt");
    if (total == 0) {
        return NoContentAnswer();
    }
    const PageWindow window = GetAskedWindow(call, total, kDefaultPerPage);
    CXmlWriter xml;
    // The paging fields fill the first comment's record; each comment ends with its secret mark.
    WritePaging(xml.Open("list"), total, window).Open("post");
    for (const CRow& comment : GetComments(call, blog, post, window)) {
        WriteComment(call, xml, comment, &post);
    }
    return XmlAnswer(xml.Finish());
}

// Stores a comment or a reply. Any caller who gets past FindPost may write, unless the post's
// comment_auth is 0. The order of checks matters for the answer: a post closed for comments is a
// 403 even when the body is unreadable.
CAnswer CommentWrite(CCallContext& call, const CRow& blog, const CRow& post)
{
    if (post.GetNumber("comment_auth") == 0) {
        return StatusAnswer(403, "댓글을 쓸 수 없는 글입니다.");
    }
    CXmlBody body;
    if (!call.ReadBody(body) || body.GetText("Comment").empty()) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    // Zero means a new top comment. A parent that is given must be a comment of this same post, so
    // a reply cannot hang under another post's comment.
    long long parent = 0;
    if (!body.GetText("ParentCommentSeq").empty()) {
        if (!ReadNumber(body.GetText("ParentCommentSeq"), parent) ||
            db.QueryNumber("SELECT count(*) FROM blog_comments WHERE post_seq = ? AND comment_seq = ?",
                           {post.Get("post_seq"), parent}) == 0) {
            return StatusAnswer(400, "댓글을 찾을 수 없습니다.");
        }
    }
    // The anonymous name and home page are kept; an anonymous password is never stored.
    std::string name = GetMemberName(db, call.GetMember());
    // The insert and the update below belong together. If only the insert were kept, a top comment
    // would have the upper number 0 and be sorted away from its own replies.
    CTransaction transaction(db);
    db.Run("INSERT INTO blog_comments(post_seq, upper_comment_seq, indent, writer, writer_name, content, "
           "secret_yn, "
           "homepage_url, written) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {post.Get("post_seq"), parent, parent != 0 ? 1 : 0, call.GetMember(), name,
            body.GetText("Comment"), IsSetFlag(body.GetText("SecretYn")) ? "y" : "n",
            body.GetText("AnonymousHomepage"), call.GetStamp()});
    const long long seq = db.GetLastInsertId();
    // A top comment points at itself, but its number is known only after the insert, so it is
    // filled in here. A reply already has its parent's number and is left alone.
    if (parent == 0) {
        db.Run("UPDATE blog_comments SET upper_comment_seq = ? WHERE comment_seq = ?", {seq, seq});
    }
    transaction.Commit();
    return WriteAnswer(seq);
}

// Allowed to the blog's owner and to the comment's writer. The statement tests indent because a
// top comment also carries its own number as upper number; the rows with an indent above 0 are its
// replies.
CAnswer CommentDelete(CCallContext& call, const CRow& blog, const CRow& post)
{
    CDatabase& db = call.GetDb();
    const CRow comment = db.QueryRow("SELECT * FROM blog_comments WHERE post_seq = ? AND comment_seq = ?",
                                     {post.Get("post_seq"), call.GetParamNumber("comment")});
    if (comment.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    if (call.GetMember() != blog.Get("owner_id") && call.GetMember() != comment.Get("writer")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    // A comment goes with the replies below it.
    db.Run("DELETE FROM blog_comments WHERE comment_seq = ?1 OR (upper_comment_seq = ?1 AND indent > 0)",
           {comment.Get("comment_seq")});
    return WriteAnswer(comment.GetNumber("comment_seq"));
}

// Accepts a year from 1900 to 9999. A false result does not promise that year is unchanged, as the
// range is tested after the number has been read into it.
bool ReadYear(const CCallContext& call, long long& year)
{
    return ReadNumber(call.GetParam("year"), year) && year >= 1900 && year <= 9999;
}

// Lists guestbook entries page by page, each followed by all its replies. Only entries are counted
// and paged: 10 entries with 2 replies each are one page of 10 but 30 items in the answer.
CAnswer GuestbookList(CCallContext& call, const CRow& blog)
{
    // The year of the path chooses the entries; only a path without one lists every year, when
    // the caller asks for all of them.
    long long year = 0;
    const bool allYears = !ReadYear(call, year) && IsSetFlag(call.GetQuery("showall"));
    if (year == 0 && !allYears) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    const std::string search = call.GetQuery("search");
    const std::string pattern = "%" + search + "%";
    // Entries of the page (reply number 0), each followed by its replies. A search names a writer
    // by id, or a piece of a text or a writer's name.
    const char* const condition = "blog_id = ?1 AND (?2 = 1 OR year = ?3) AND reply_no = 0 AND "
                                  "(?4 = '' OR writer = ?4 OR content LIKE ?5 OR writer_name LIKE ?5)";
    // The same condition and numbered parameters serve the count and the page query, so the two
    // cannot drift apart. The first five values must stay in the same order in both calls; the
    // page query adds ?6 and ?7 for its limits. An empty search makes the ?4 test true and leaves
    // all entries in.
    const long long total =
        db.QueryNumber(std::string("SELECT count(*) FROM blog_guestbook WHERE ") + condition,
                       {blog.Get("blog_id"), allYears ? 1 : 0, year, search, pattern});
    if (total == 0) {
        return NoContentAnswer();
    }
    const PageWindow window = GetAskedWindow(call, total, kDefaultPerPage);
    const std::vector<CRow> entries =
        db.Query(std::string("SELECT * FROM blog_guestbook WHERE ") + condition +
                     " ORDER BY year DESC, written DESC, list_no DESC LIMIT ?6 OFFSET ?7",
                 {blog.Get("blog_id"), allYears ? 1 : 0, year, search, pattern, window.size, window.offset});
    CXmlWriter xml;
    WritePaging(xml.Open("list"), total, window)
        .Element("noticeopen", blog.Get("notice").empty() ? 0 : 1)
        .Element("notice", blog.Get("notice"));
    for (const CRow& entry : entries) {
        // The entry stands first and its replies follow by number, so a single loop writes them
        // all in reading order.
        std::vector<CRow> items{entry};
        for (CRow& reply :
             db.Query("SELECT * FROM blog_guestbook WHERE blog_id = ? AND year = ? AND list_no = ? AND "
                      "reply_no > 0 ORDER BY reply_no",
                      {blog.Get("blog_id"), entry.Get("year"), entry.Get("list_no")})) {
            items.push_back(std::move(reply));
        }
        // Decided once for the entry and applied to its replies as well, so an answer cannot give
        // away a hidden entry's text. The owner and the entry's writer read it. An entry without a
        // writer id has no member who counts as its writer, hence the test for empty text before
        // the comparison.
        const bool hidden = entry.Get("is_secret") == "y" && call.GetMember() != blog.Get("owner_id") &&
                            (entry.Get("writer").empty() || call.GetMember() != entry.Get("writer"));
        for (const CRow& item : items) {
            // Items without a writer id get an empty main id, with no member looked up.
            const std::string mainId =
                item.Get("writer").empty() ? std::string() : GetMember(db, item.Get("writer")).Get("main_id");
            // An item is named by the number its deletion takes: an entry by its number in the
            // year, a reply by its number under the entry.
            const bool isEntry = item.Get("reply_no") == "0";
            xml.Open("visitbookdivlist")
                .Element("item_seq", isEntry ? item.Get("list_no") : item.Get("reply_no"))
                .Element("writer_id", item.Get("writer"))
                .Element("writer_nm", item.Get("writer_name"))
                .Element("writer_main_id", mainId)
                .Element("deco_src", "")
                .Element("content", hidden ? std::string(kSecretEntry) : item.Get("content"))
                .Element("write_dt", item.Get("written"))
                .Element("list_no", item.Get("list_no"))
                .Element("reply_no", item.Get("reply_no"))
                .Element("ip_addr", "")
                .Element("link_code", "")
                .Element("carrier", "")
                .Element("season_no", "")
                .Element("deco_type", item.Get("deco_type"))
                .Element("is_secret", item.Get("is_secret") == "y" ? "1" : "0")
                .Close();
        }
    }
    return XmlAnswer(xml.Finish());
}

// Stores a new entry under the year of the path, not the year of the current date. The entry is
// the row with reply number 0; GuestbookReply adds further rows with the same list number.
CAnswer GuestbookWrite(CCallContext& call, const CRow& blog)
{
    long long year = 0;
    CXmlBody body;
    if (!ReadYear(call, year) || !call.ReadBody(body) || body.GetText("Content").empty()) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    CTransaction transaction(db);
    // Entries are numbered from 1 within each blog and year. With no row yet max is null and
    // coalesce makes it 0, giving 1; with numbers 1, 2 and 5 the next is 6. Reading the number and
    // inserting the row share one transaction. Once the highest entry is deleted, its number is
    // given out again.
    const long long listNo = db.QueryNumber(
        "SELECT coalesce(max(list_no), 0) + 1 FROM blog_guestbook WHERE blog_id = ? AND year = ?",
        {blog.Get("blog_id"), year});
    // An anonymous password is never stored.
    db.Run("INSERT INTO blog_guestbook(blog_id, year, list_no, reply_no, writer, writer_name, content, "
           "is_secret, "
           "written) VALUES(?, ?, ?, 0, ?, ?, ?, ?, ?)",
           {blog.Get("blog_id"), year, listNo, call.GetMember(), GetMemberName(db, call.GetMember()),
            body.GetText("Content"), IsSetFlag(body.GetText("SecretYn")) ? "y" : "n", call.GetStamp()});
    transaction.Commit();
    return WriteAnswer(listNo);
}

// Finds the blog and then the entry by year and number, for deleting and replying. All three
// values are needed, because list numbers start again for each blog and year. The test for reply
// number 0 picks the entry itself, since its replies share the other values.
bool FindGuestbookEntry(CCallContext& call, CRow& blog, CRow& entry, CAnswer& refusal)
{
    if (!FindBlog(call, blog, refusal)) {
        return false;
    }
    long long year = 0;
    if (!ReadYear(call, year)) {
        refusal = StatusAnswer(400, answer_text::kBadRequest);
        return false;
    }
    entry = call.GetDb().QueryRow(
        "SELECT * FROM blog_guestbook WHERE blog_id = ? AND year = ? AND list_no = ? AND reply_no = 0",
        {blog.Get("blog_id"), year, call.GetParamNumber("entry")});
    if (entry.IsEmpty()) {
        refusal = StatusAnswer(404, answer_text::kNotFound);
        return false;
    }
    return true;
}

// Allowed to the blog's owner and the entry's writer. The condition names no reply number, so the
// entry and all its replies go in one statement.
CAnswer GuestbookDelete(CCallContext& call, const CRow& blog, const CRow& entry)
{
    if (call.GetMember() != blog.Get("owner_id") && call.GetMember() != entry.Get("writer")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    call.GetDb().Run("DELETE FROM blog_guestbook WHERE blog_id = ? AND year = ? AND list_no = ?",
                     {blog.Get("blog_id"), entry.Get("year"), entry.Get("list_no")});
    return WriteAnswer(entry.GetNumber("list_no"));
}

// Only the blog's owner and the entry's writer may reply. The new row takes its blog, year and
// list number from the entry, and this is what ties it to the entry in GuestbookList.
CAnswer GuestbookReply(CCallContext& call, const CRow& blog, const CRow& entry)
{
    if (call.GetMember() != blog.Get("owner_id") && call.GetMember() != entry.Get("writer")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    CXmlBody body;
    if (!call.ReadBody(body) || body.GetText("Content").empty()) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    CTransaction transaction(db);
    // The entry's own row has reply number 0, so the maximum is never null here and the first
    // reply gets 1. Deleting a reply in the middle leaves a gap: with replies 1 and 3 the next is
    // 4.
    const long long replyNo = db.QueryNumber(
        "SELECT max(reply_no) + 1 FROM blog_guestbook WHERE blog_id = ? AND year = ? AND list_no = ?",
        {blog.Get("blog_id"), entry.Get("year"), entry.Get("list_no")});
    db.Run("INSERT INTO blog_guestbook(blog_id, year, list_no, reply_no, writer, writer_name, content, "
           "is_secret, "
           "written) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {blog.Get("blog_id"), entry.Get("year"), entry.Get("list_no"), replyNo, call.GetMember(),
            GetMemberName(db, call.GetMember()), body.GetText("Content"),
            IsSetFlag(body.GetText("SecretYn")) ? "y" : "n", call.GetStamp()});
    transaction.Commit();
    return WriteAnswer(replyNo);
}

CAnswer GuestbookReplyDelete(CCallContext& call, const CRow& blog, const CRow& entry)
{
    CDatabase& db = call.GetDb();
    // The test for a number above 0 keeps a path with reply 0 from matching the entry's own row,
    // which would then be deleted without its replies.
    const CRow reply = db.QueryRow(
        "SELECT * FROM blog_guestbook WHERE blog_id = ? AND year = ? AND list_no = ? AND "
        "reply_no = ? AND reply_no > 0",
        {blog.Get("blog_id"), entry.Get("year"), entry.Get("list_no"), call.GetParamNumber("reply")});
    if (reply.IsEmpty()) {
        return StatusAnswer(404, answer_text::kNotFound);
    }
    // The owner, the reply's writer, and the entry's writer (who deletes the entry with its replies).
    const std::string& member = call.GetMember();
    if (member != blog.Get("owner_id") && member != reply.Get("writer") && member != entry.Get("writer")) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    // Deletes by the row's own item_seq, so just this reply goes. The others keep their numbers.
    db.Run("DELETE FROM blog_guestbook WHERE item_seq = ?", {reply.Get("item_seq")});
    return WriteAnswer(reply.GetNumber("reply_no"));
}

} // namespace

// Ties each path to a finder and a handler. The two must fit: handlers that take only a blog go
// with FindBlog, those with a post go with FindPost, and those with a guestbook entry go with
// FindGuestbookEntry. The names in braces are the ones the functions ask for through GetParam and
// GetParamNumber, so renaming one here means changing it there.
void AddBlogRoutes(CRouter& router)
{
    const MemberCallAdder add{router};
    // Fixed segments before the patterns that would take them as numbers.
    add("GET", "blog.svc/{blog}/main", WithFound(FindBlog, BlogMain));
    add("GET", "blog.svc/{blog}/profile", WithFound(FindBlog, BlogProfile));
    // "board/thumbnail" also has the shape of "board/{post}", so it has to stay above that route.
    add("GET", "blog.svc/{blog}/board/thumbnail", WithFound(FindBlog, Thumbnails));
    add("GET", "blog.svc/{blog}/board/lmenu/list", WithFound(FindBlog, MenuList));
    // Stands before the folder route below, where "list" would be taken as the folder.
    add("GET", "blog.svc/{blog}/board/lmenu/{menu}/smenu/list", WithFound(FindBlog, FolderList));
    add("GET", "blog.svc/{blog}/board/lmenu/{menu}", WithFound(FindBlog, PostList));
    // The same handler as the route above; the extra segment is what makes PostList filter by
    // folder.
    add("GET", "blog.svc/{blog}/board/lmenu/{menu}/smenu/{folder}", WithFound(FindBlog, PostList));
    add("POST", "blog.svc/{blog}/board", WithFound(FindBlog, PostWrite));
    add("GET", "blog.svc/{blog}/board/{post}", WithFound(FindPost, PostItem));
    add("DELETE", "blog.svc/{blog}/board/{post}", WithFound(FindPost, PostDelete));
    add("GET", "blog.svc/{blog}/board/{post}/comment/list", WithFound(FindPost, CommentList));
    add("POST", "blog.svc/{blog}/board/{post}/comment", WithFound(FindPost, CommentWrite));
    add("DELETE", "blog.svc/{blog}/board/{post}/comment/{comment}", WithFound(FindPost, CommentDelete));
    add("GET", "blog.svc/{blog}/visitbook/{year}/list", WithFound(FindBlog, GuestbookList));
    add("POST", "blog.svc/{blog}/visitbook/{year}", WithFound(FindBlog, GuestbookWrite));
    add("DELETE", "blog.svc/{blog}/visitbook/{year}/{entry}", WithFound(FindGuestbookEntry, GuestbookDelete));
    add("POST", "blog.svc/{blog}/visitbook/{year}/{entry}/reply",
        WithFound(FindGuestbookEntry, GuestbookReply));
    add("DELETE", "blog.svc/{blog}/visitbook/{year}/{entry}/reply/{reply}",
        WithFound(FindGuestbookEntry, GuestbookReplyDelete));
}

} // namespace devservice
