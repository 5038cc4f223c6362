/*
 * Builds, drops and versions the SQLite tables that hold members, homes, blogs and uploads. One
 * SQL script defines the tables, and a separate list of names drives their removal, so the two
 * have to be kept in step by hand. CreateSchema runs the script and then stamps the meta table
 * with kSchemaVersion, which GetSchemaVersion reads back. Because creation leaves existing tables
 * as they are, a database of another version has to go through DropSchema before CreateSchema; the
 * version has to be read before either, since both change what meta says.
 */
#include "Schema.h"

#include <string>

namespace devservice {

namespace {

// Names every table of kSchema, with the referring tables ahead of those they refer to:
// blog_comments before blog_posts, blog_posts before blogs, and members last. A table added to the
// script needs its name here too, or DropSchema leaves it behind and the next CreateSchema keeps
// its old columns and rows.
const char* const kTables[] = {
    "meta",          "sessions",      "blocks",
    "uploads",       "versions",      "friend_requests",
    "friends",       "friend_groups", "guestbook_replies",
    "guestbook",     "diary_replies", "diary_entries",
    "diary_folders", "photo_replies", "photos",
    "photo_folders", "blog_comments", "blog_posts",
    "blog_folders",  "blog_menus",    "blog_guestbook",
    "blogs",         "members",
};

// IF NOT EXISTS skips a table that is already there, so a changed column reaches an existing file
// only after a drop; raise kSchemaVersion with it. Replies and comments go with their parent row
// through ON DELETE CASCADE, except in blog_guestbook, where entries and replies are rows of one
// table with no link the database follows. Group, folder and menu numbers (group_no, folder_no,
// board_no, lmenu_seq, smenu_seq) are not declared as references, so the calling code has to keep
// them valid. The blog writer columns that may be empty have no REFERENCES either, because an
// empty string is not NULL and would fail the check.
const char kSchema[] = R"SQL(
CREATE TABLE IF NOT EXISTS meta(
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS members(
    id TEXT PRIMARY KEY,              -- the member id the calls carry (TidOrivoMe)
    login TEXT NOT NULL UNIQUE,       -- the id typed at login
    password TEXT NOT NULL,           -- salted hash (Secrets.h)
    cmn INTEGER NOT NULL,
    name TEXT NOT NULL,
    refusal TEXT NOT NULL DEFAULT '', -- a refusal reason given even for the right password
    main_id TEXT NOT NULL,            -- the member id, or the blog id when the blog is the main home
    blog_id TEXT NOT NULL DEFAULT '',
    hp_title TEXT NOT NULL DEFAULT '',
    ma_com TEXT NOT NULL DEFAULT '',
    propyl_type TEXT NOT NULL DEFAULT '1',
    door TEXT NOT NULL DEFAULT '',    -- picture path; empty: no picture
    sex TEXT NOT NULL DEFAULT '',
    birthday TEXT NOT NULL DEFAULT '', -- MM-DD
    birth_year INTEGER NOT NULL DEFAULT 0,
    solar TEXT NOT NULL DEFAULT 'y',
    blood TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    cellphone TEXT NOT NULL DEFAULT '',
    home_phone TEXT NOT NULL DEFAULT '',
    address TEXT NOT NULL DEFAULT '',
    carrier TEXT NOT NULL DEFAULT '',
    visit_bopen INTEGER NOT NULL DEFAULT 1,
    diary_bopen INTEGER NOT NULL DEFAULT 1,
    photo_bopen INTEGER NOT NULL DEFAULT 1,
    birth_open INTEGER NOT NULL DEFAULT 1,
    email_open INTEGER NOT NULL DEFAULT 1,
    blood_open INTEGER NOT NULL DEFAULT 1,
    home_phone_open INTEGER NOT NULL DEFAULT 1,
    cellphone_open INTEGER NOT NULL DEFAULT 1,
    to_visit INTEGER NOT NULL DEFAULT 0,
    tot_visit INTEGER NOT NULL DEFAULT 0,
    visit_day TEXT NOT NULL DEFAULT '');

CREATE TABLE IF NOT EXISTS sessions(
    key_hash TEXT PRIMARY KEY,
    member TEXT NOT NULL REFERENCES members(id),
    created TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS blocks(
    member TEXT PRIMARY KEY REFERENCES members(id),
    code TEXT NOT NULL,
    answer TEXT NOT NULL,
    blocked TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS friend_groups(
    member TEXT NOT NULL REFERENCES members(id),
    group_no INTEGER NOT NULL,
    name TEXT NOT NULL,
    is_default INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(member, group_no));

-- One row per direction: what `member` calls `friend`, and in which of member's groups.
CREATE TABLE IF NOT EXISTS friends(
    member TEXT NOT NULL REFERENCES members(id),
    friend TEXT NOT NULL REFERENCES members(id),
    group_no INTEGER NOT NULL DEFAULT 1,
    relation TEXT NOT NULL,
    concern TEXT NOT NULL DEFAULT 'n',
    since TEXT NOT NULL,
    PRIMARY KEY(member, friend));

CREATE TABLE IF NOT EXISTS friend_requests(
    request_no INTEGER PRIMARY KEY,
    sender TEXT NOT NULL REFERENCES members(id),
    receiver TEXT NOT NULL REFERENCES members(id),
    relation_to TEXT NOT NULL,        -- what the sender will call the receiver
    relation_from TEXT NOT NULL,      -- what the receiver is asked to call the sender
    content TEXT NOT NULL,
    change INTEGER NOT NULL DEFAULT 0, -- 1: new names for an existing relation
    written TEXT NOT NULL,
    UNIQUE(sender, receiver));

CREATE TABLE IF NOT EXISTS guestbook(
    item_seq INTEGER PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES members(id),
    year INTEGER NOT NULL,
    list_no INTEGER NOT NULL,
    writer TEXT NOT NULL REFERENCES members(id),
    content TEXT NOT NULL,
    is_secret INTEGER NOT NULL DEFAULT 0,
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS guestbook_replies(
    reply_seq INTEGER PRIMARY KEY,
    item_seq INTEGER NOT NULL REFERENCES guestbook(item_seq) ON DELETE CASCADE,
    reply_no INTEGER NOT NULL,
    writer TEXT NOT NULL REFERENCES members(id),
    content TEXT NOT NULL,
    is_secret INTEGER NOT NULL DEFAULT 0,
    deco_type TEXT NOT NULL DEFAULT '0',
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS diary_folders(
    owner TEXT NOT NULL REFERENCES members(id),
    folder_no INTEGER NOT NULL,
    name TEXT NOT NULL,
    bopen INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY(owner, folder_no));

CREATE TABLE IF NOT EXISTS diary_entries(
    diary_seq INTEGER PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES members(id),
    folder_no INTEGER NOT NULL,
    diary_date TEXT NOT NULL,         -- YYYY-MM-DD
    content TEXT NOT NULL,            -- pictures as {{{pic:path}}}
    face_cd INTEGER NOT NULL DEFAULT 1,
    weather_cd INTEGER NOT NULL DEFAULT 1,
    bopen INTEGER NOT NULL DEFAULT 1,
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS diary_replies(
    reply_seq INTEGER PRIMARY KEY,
    diary_seq INTEGER NOT NULL REFERENCES diary_entries(diary_seq) ON DELETE CASCADE,
    parent_seq INTEGER NOT NULL DEFAULT 0,
    writer TEXT NOT NULL REFERENCES members(id),
    message TEXT NOT NULL,
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS photo_folders(
    owner TEXT NOT NULL REFERENCES members(id),
    board_no INTEGER NOT NULL,
    name TEXT NOT NULL,
    bopen INTEGER NOT NULL DEFAULT 1,
    isgroup INTEGER NOT NULL DEFAULT 0,
    groupno INTEGER NOT NULL DEFAULT 0,
    isline INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(owner, board_no));

CREATE TABLE IF NOT EXISTS photos(
    pph_no INTEGER PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES members(id),
    board_no INTEGER NOT NULL,
    writer TEXT NOT NULL REFERENCES members(id),
    title TEXT NOT NULL,
    message TEXT NOT NULL,
    picture TEXT NOT NULL DEFAULT '',
    bopen INTEGER NOT NULL DEFAULT 1,
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS photo_replies(
    com_no INTEGER PRIMARY KEY,
    pph_no INTEGER NOT NULL REFERENCES photos(pph_no) ON DELETE CASCADE,
    parent_no INTEGER NOT NULL DEFAULT 0,
    writer TEXT NOT NULL REFERENCES members(id),
    message TEXT NOT NULL,
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS blogs(
    blog_id TEXT PRIMARY KEY,
    owner TEXT NOT NULL REFERENCES members(id),
    yard_title TEXT NOT NULL,
    nickname TEXT NOT NULL,
    intro TEXT NOT NULL,
    todayis TEXT NOT NULL,
    profile TEXT NOT NULL,
    notice TEXT NOT NULL DEFAULT '',
    total_visitor_cnt INTEGER NOT NULL DEFAULT 0,
    new_visitor_cnt INTEGER NOT NULL DEFAULT 0,
    closed INTEGER NOT NULL DEFAULT 0); -- 1: 503 to all but the owner

CREATE TABLE IF NOT EXISTS blog_menus(
    blog_id TEXT NOT NULL REFERENCES blogs(blog_id),
    lmenu_seq INTEGER NOT NULL,
    name TEXT NOT NULL,
    menu_order INTEGER NOT NULL,
    require_type INTEGER NOT NULL DEFAULT 0, -- 1 profile, 2 guestbook, 3 photo gallery, 0 posts
    totalview_yn INTEGER NOT NULL DEFAULT 1,
    board_cat_seq INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(blog_id, lmenu_seq));

CREATE TABLE IF NOT EXISTS blog_folders(
    blog_id TEXT NOT NULL REFERENCES blogs(blog_id),
    smenu_seq INTEGER NOT NULL,
    lmenu_seq INTEGER NOT NULL,
    name TEXT NOT NULL,
    open INTEGER NOT NULL DEFAULT 0,
    menu_type TEXT NOT NULL DEFAULT '0',
    PRIMARY KEY(blog_id, smenu_seq));

CREATE TABLE IF NOT EXISTS blog_posts(
    post_seq INTEGER PRIMARY KEY,
    blog_id TEXT NOT NULL REFERENCES blogs(blog_id),
    lmenu_seq INTEGER NOT NULL,
    smenu_seq INTEGER NOT NULL DEFAULT 0,
    writer TEXT NOT NULL REFERENCES members(id),
    title TEXT NOT NULL,
    content TEXT NOT NULL,            -- pictures as {{{pic:path}}}
    visit_cnt INTEGER NOT NULL DEFAULT 0,
    open INTEGER NOT NULL DEFAULT 0,
    secret_yn INTEGER NOT NULL DEFAULT 0,
    notice_yn INTEGER NOT NULL DEFAULT 0,
    comment_auth INTEGER NOT NULL DEFAULT 4,
    scrap_auth INTEGER NOT NULL DEFAULT 0,
    scrap_yn INTEGER NOT NULL DEFAULT 0,
    search_yn INTEGER NOT NULL DEFAULT 1,
    tag TEXT NOT NULL DEFAULT '',
    diary_date TEXT NOT NULL DEFAULT '',
    diary_weather TEXT NOT NULL DEFAULT '',
    diary_feel TEXT NOT NULL DEFAULT '',
    written TEXT NOT NULL,
    video_attached TEXT NOT NULL DEFAULT 'n');

CREATE TABLE IF NOT EXISTS blog_comments(
    comment_seq INTEGER PRIMARY KEY,
    post_seq INTEGER NOT NULL REFERENCES blog_posts(post_seq) ON DELETE CASCADE,
    upper_comment_seq INTEGER NOT NULL DEFAULT 0, -- the comment answered, or the comment itself
    indent INTEGER NOT NULL DEFAULT 0,
    writer TEXT NOT NULL DEFAULT '',  -- empty for an anonymous writer
    writer_name TEXT NOT NULL,
    content TEXT NOT NULL,
    secret_yn TEXT NOT NULL DEFAULT 'n',
    homepage_url TEXT NOT NULL DEFAULT '',
    written TEXT NOT NULL);

-- Entries (reply_no 0) and their replies (reply_no 1, 2 ...) share one list.
CREATE TABLE IF NOT EXISTS blog_guestbook(
    item_seq INTEGER PRIMARY KEY,
    blog_id TEXT NOT NULL REFERENCES blogs(blog_id),
    year INTEGER NOT NULL,
    list_no INTEGER NOT NULL,
    reply_no INTEGER NOT NULL DEFAULT 0,
    writer TEXT NOT NULL DEFAULT '',
    writer_name TEXT NOT NULL,
    content TEXT NOT NULL,
    is_secret TEXT NOT NULL DEFAULT 'n',
    deco_type TEXT NOT NULL DEFAULT '0',
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS uploads(
    upload_no INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,        -- the attachment name the answers give
    member TEXT NOT NULL REFERENCES members(id),
    filename TEXT NOT NULL,           -- as the phone sent it
    bytes BLOB NOT NULL,
    written TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS versions(
    appid TEXT PRIMARY KEY,
    version TEXT NOT NULL,
    package TEXT NOT NULL);
)SQL";

} // namespace

// Running it twice does no harm: the second run finds the tables present and writes the same stamp
// again. On a database with older tables it would still write the current version without altering
// their columns, which is why DropSchema has to come first there.
void CreateSchema(CDatabase& db)
{
    // The whole script goes over in one call, so Execute has to run every statement in the string,
    // not just the first. The "--" notes are part of that text and are skipped by SQLite.
    db.Execute(kSchema);
    // This comes after the script because the row needs the meta table. The name column is the
    // primary key, so OR REPLACE overwrites an earlier stamp where a plain INSERT would fail on
    // the duplicate. The number is bound as text, matching the column: version 1 is stored as '1'.
    db.Run("INSERT OR REPLACE INTO meta(name, value) VALUES('schema', ?)", {std::to_string(kSchemaVersion)});
}

// Removes all rows along with the tables, including the version stamp, so GetSchemaVersion gives 0
// afterwards until CreateSchema has run again.
void DropSchema(CDatabase& db)
{
    db.Execute("PRAGMA foreign_keys = OFF");
    for (const char* table : kTables) {
        // A table name cannot be bound as a parameter, so it is joined into the statement; the
        // names come only from the constant list above. IF EXISTS lets the loop pass over tables
        // that were never created, as in an empty or half-built database.
        db.Execute(std::string("DROP TABLE IF EXISTS ") + table);
    }
    // The setting belongs to the connection, not to the file. Without this line, later deletes on
    // the same connection would leave replies and comments behind, and rows naming unknown members
    // would be accepted. It is switched on whatever the setting was before the call.
    db.Execute("PRAGMA foreign_keys = ON");
}

// Compare the result with kSchemaVersion before calling CreateSchema, which overwrites the stored
// number.
int GetSchemaVersion(CDatabase& db)
{
    // SQLite's own catalogue is asked first, because a SELECT on a missing meta table is an error
    // and not an empty result. The 0 returned here differs from every version counted from 1, so a
    // new file never passes for a current one.
    if (db.QueryNumber("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'") == 0) {
        return 0;
    }
    // The value column is TEXT, so the cast turns '1' into the number 1 for the comparison with
    // kSchemaVersion.
    return static_cast<int>(db.QueryNumber("SELECT CAST(value AS INTEGER) FROM meta WHERE name = 'schema'"));
}

} // namespace devservice
