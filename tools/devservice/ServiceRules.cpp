/*
 * Gives the routes their common answers about members, reading rights, picture addresses, paging
 * and the story count. CanRead holds the reading rule; KeepReadable applies it row by row, while
 * OpenMemberBoard and FindReadableFolder look a row up first and fill in the refusal when it is
 * missing or closed. Nothing here takes a lock: the server runs these functions with its data lock
 * held.
 */
#include "ServiceRules.h"

namespace devservice {

CRow GetMember(CDatabase& db, std::string_view id)
{
    return db.QueryRow("SELECT * FROM members WHERE id = ?", {std::string(id)});
}

std::string GetMemberName(CDatabase& db, std::string_view id)
{
    return db.QueryRow("SELECT name FROM members WHERE id = ?", {std::string(id)}).Get("name");
}

// Friendship has a direction: this asks whether other is on member's list, which says nothing of
// the reverse.
bool IsFriend(CDatabase& db, std::string_view member, std::string_view other)
{
    return db.QueryNumber("SELECT count(*) FROM friends WHERE member = ? AND friend = ?",
                          {std::string(member), std::string(other)}) != 0;
}

bool CanRead(CDatabase& db, std::string_view viewer, std::string_view owner, long long openValue)
{
    // Comes before the owner test, which would otherwise let the owner into a board that is
    // switched off.
    if (openValue == kBoardOff) {
        return false;
    }
    if (viewer == owner || openValue == 1) {
        return true;
    }
    // The owner's list decides, so the owner goes first. A value such as 0 ends here as false for
    // everyone but the owner.
    return openValue == 2 && IsFriend(db, owner, viewer);
}

std::vector<CRow> KeepReadable(CCallContext& call, std::string_view owner, std::vector<CRow> rows,
                               std::string_view openColumn)
{
    std::vector<CRow> readable;
    for (CRow& row : rows) {
        if (CanRead(call.GetDb(), call.GetMember(), owner, row.GetNumber(openColumn))) {
            readable.push_back(std::move(row));
        }
    }
    return readable;
}

bool OpenMemberBoard(CCallContext& call, std::string_view openColumn, CRow& owner, CAnswer& refusal)
{
    owner = GetMember(call.GetDb(), call.GetParam("owner"));
    if (owner.IsEmpty()) {
        refusal = StatusAnswer(404, answer_text::kNoMember);
        return false;
    }
    // The owner's id comes from the row just read, not from the path. On a 503 the caller's owner
    // row is already filled.
    if (!CanRead(call.GetDb(), call.GetMember(), owner.Get("id"), owner.GetNumber(openColumn))) {
        refusal = StatusAnswer(503, answer_text::kClosed);
        return false;
    }
    return true;
}

bool FindReadableFolder(CCallContext& call, std::string_view folderQuery, const std::string& owner,
                        long long folder, CRow& row, CAnswer& refusal)
{
    // The query must take the owner first and the folder number second. Just the folder's own open
    // value is tested here, not that of the board around it.
    row = call.GetDb().QueryRow(folderQuery, {owner, folder});
    if (row.IsEmpty()) {
        refusal = StatusAnswer(404, answer_text::kNotFound);
        return false;
    }
    if (!CanRead(call.GetDb(), call.GetMember(), owner, row.GetNumber("bopen"))) {
        refusal = StatusAnswer(503, answer_text::kClosed);
        return false;
    }
    return true;
}

std::string GetDoorUrl(const CCallContext& call, const CRow& member)
{
    const std::string& door = member.Get("door");
    if (door.empty()) {
        return call.GetPictureUrl("no_img.jpg");
    }
    return call.GetPictureUrl(door + (member.Get("propyl_type") == "1" ? "_210x180.jpg" : "_210x316.jpg"));
}

std::string GetPhotoUrl(const CCallContext& call, const CRow& photo, int width, int height)
{
    const std::string& picture = photo.Get("picture");
    // A row with a picture name of its own ignores the size asked for.
    if (!picture.empty()) {
        return call.GetPictureUrl(picture + ".jpg");
    }
    return call.GetPictureUrl("photo/" + photo.Get("owner") + "/" + photo.Get("pph_no") + "_" +
                              std::to_string(width) + "x" + std::to_string(height) + ".jpg");
}

PageWindow GetPageWindow(long long total, int page, int size)
{
    PageWindow window;
    window.size = size;
    // Rounds up: 21 items at 10 a page give (21 + 9) / 10 = 3 pages, 20 items give 2. The size
    // must not be 0.
    window.pages = total <= 0 ? 1 : static_cast<int>((total + size - 1) / size);
    window.page = page < 1 ? 1 : page;
    // The page is not held to the last one: page 5 of 3 gives offset 40, past the rows.
    window.offset = (window.page - 1) * size;
    return window;
}

namespace {

std::string StoryCountKey(std::string_view member)
{
    return "story_count:" + std::string(member);
}

} // namespace

std::optional<long long> GetToldStoryCount(CDatabase& db, std::string_view member)
{
    const CRow row = db.QueryRow("SELECT value FROM meta WHERE name = ?", {StoryCountKey(member)});
    // No row means that no count was set, which differs from a count set to 0.
    if (row.IsEmpty()) {
        return std::nullopt;
    }
    return row.GetNumber("value");
}

void SetToldStoryCount(CDatabase& db, std::string_view member, long long count)
{
    db.Run("INSERT OR REPLACE INTO meta(name, value) VALUES(?, ?)",
           {StoryCountKey(member), std::to_string(count)});
}

std::string StripPictureMarkers(std::string_view text)
{
    std::string plain;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t marker = text.find("{{{", at);
        if (marker == std::string_view::npos) {
            plain.append(text.substr(at));
            break;
        }
        plain.append(text.substr(at, marker - at));
        const std::size_t end = text.find("}}}", marker);
        // A marker that is never closed takes the rest of the text with it: "a{{{p}}}b" gives
        // "ab", "a{{{p" gives "a".
        at = end == std::string_view::npos ? text.size() : end + 3;
    }
    return plain;
}

bool IsSetFlag(std::string_view text)
{
    return text == "1" || text == "y" || text == "Y" || text == "true";
}

} // namespace devservice
