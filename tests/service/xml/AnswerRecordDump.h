// The fields of the answer records as a map of name to value, for comparing whole records in
// tests: empty texts and zero numbers are left out, a list gives its size under "name#" and
// its entries under "name[i].field".
#pragma once

#include "support/FieldDump.h"

#include "service/xml/AlbumFolderListItem.h"
#include "service/xml/AlbumFolderListResult.h"
#include "service/xml/AlbumGroupItem.h"
#include "service/xml/AlbumListResult.h"
#include "service/xml/AlbumPhotoItem.h"
#include "service/xml/BlogCommentItem.h"
#include "service/xml/BlogCommentListResult.h"
#include "service/xml/BlogFolderListResult.h"
#include "service/xml/BlogFolderRecord.h"
#include "service/xml/BlogGuestbookItem.h"
#include "service/xml/BlogGuestbookListResult.h"
#include "service/xml/BlogImageAttachItem.h"
#include "service/xml/BlogImageResult.h"
#include "service/xml/BlogImageUploadResult.h"
#include "service/xml/BlogMainMenuItem.h"
#include "service/xml/BlogMainResult.h"
#include "service/xml/BlogMenuListResult.h"
#include "service/xml/BlogMenuRecord.h"
#include "service/xml/BlogPhotoItem.h"
#include "service/xml/BlogPostCommentItem.h"
#include "service/xml/BlogPostListItem.h"
#include "service/xml/BlogPostListResult.h"
#include "service/xml/BlogPostResult.h"
#include "service/xml/BlogProfileResult.h"
#include "service/xml/BlogRecentCommentItem.h"
#include "service/xml/BlogRecentImageItem.h"
#include "service/xml/BlogRecentPostItem.h"
#include "service/xml/BlogThumbGroupItem.h"
#include "service/xml/BlogThumbnailResult.h"
#include "service/xml/BlogWriteResult.h"
#include "service/xml/BoardAuthResult.h"
#include "service/xml/CommentUpdateItem.h"
#include "service/xml/CommentUpdateListResult.h"
#include "service/xml/DiaryFolderListItem.h"
#include "service/xml/DiaryFolderListResult.h"
#include "service/xml/DiaryItemResult.h"
#include "service/xml/DiaryListItem.h"
#include "service/xml/DiaryListResult.h"
#include "service/xml/DiaryReplyItem.h"
#include "service/xml/DiaryReplyListResult.h"
#include "service/xml/DiaryWriteResult.h"
#include "service/xml/FourStringResult.h"
#include "service/xml/GuestbookWriteResult.h"
#include "service/xml/IeumBirthdayItem.h"
#include "service/xml/IeumBirthdayResult.h"
#include "service/xml/IeumGroup.h"
#include "service/xml/IeumListItem.h"
#include "service/xml/IeumListResult.h"
#include "service/xml/IeumNewsPostItem.h"
#include "service/xml/IeumProfileResult.h"
#include "service/xml/IeumUpdateDetailResult.h"
#include "service/xml/LoginResult.h"
#include "service/xml/PhotoCommentItem.h"
#include "service/xml/PhotoItemResult.h"
#include "service/xml/PhotoPostResult.h"
#include "service/xml/PhotoReplyItem.h"
#include "service/xml/PhotoReplyListResult.h"
#include "service/xml/PhotoUploadResult.h"
#include "service/xml/UploadAttachItem.h"

// A missing key can mean that the field was never filled or that it holds an empty text or the
// number 0; the map cannot tell these apart. A text of "0" is not empty and stays in. The
// functions here are inline because the header may be included by several test sources.
inline void DumpFields(const CIeumBirthdayItem& r, CFieldDump& d)
{
    d.Field("ie_id", r.ie_id);
    d.Field("ie_name", r.ie_name);
    d.Field("birthday_limit", r.birthday_limit);
    d.Field("birthday_real", r.birthday_real);
    d.Field("solar", r.solar);
    d.Field("relationname", r.relationname);
    d.Field("door_img", r.door_img);
}

// The list appears as birthdays# and keys such as birthdays[0].ie_name. The paging values before
// it are plain fields, so tot_num can be compared separately from the size of the list.
inline void DumpFields(const CIeumBirthdayResult& r, CFieldDump& d)
{
    d.Field("tot_num", r.tot_num);
    d.Field("tot_page", r.tot_page);
    d.Field("p_page", r.p_page);
    d.Field("p_num", r.p_num);
    d.Field("birthdays", r.birthdays);
}

// The names here are group_number and group_name, while the list result that holds the groups has
// its own group_no and group_nm. Expected maps need the right spelling at each level.
inline void DumpFields(const CIeumGroup& r, CFieldDump& d)
{
    d.Field("group_number", r.group_number);
    d.Field("group_name", r.group_name);
    d.Field("group_default", r.group_default);
}

// tot_count belongs to the entry, not to the list result, so it appears once for each friend in
// which it is not zero or empty.
inline void DumpFields(const CIeumListItem& r, CFieldDump& d)
{
    d.Field("tot_count", r.tot_count);
    d.Field("onedegree_id", r.onedegree_id);
    d.Field("onedegree_nm", r.onedegree_nm);
    d.Field("onedegree_nicknm", r.onedegree_nicknm);
    d.Field("onedegree_cpage", r.onedegree_cpage);
    d.Field("onedegree_concern", r.onedegree_concern);
    d.Field("onedegree_hcellphone_open", r.onedegree_hcellphone_open);
    d.Field("onedegree_hcellphone", r.onedegree_hcellphone);
    d.Field("onedegree_hp_address", r.onedegree_hp_address);
    d.Field("onedegree_door_img", r.onedegree_door_img);
}

// Two lists go into one map: groups[0].group_name and friends[0].onedegree_id are typical keys.
// The group_no and group_nm keys without an index are fields of the result itself.
inline void DumpFields(const CIeumListResult& r, CFieldDump& d)
{
    d.Field("groups", r.groups);
    d.Field("group_no", r.group_no);
    d.Field("group_nm", r.group_nm);
    d.Field("onedegree_tot_page", r.onedegree_tot_page);
    d.Field("friends", r.friends);
}

// The three sequence fields have the same names as in the recent posts and comments; the list name
// in front of them keeps the keys apart once they are part of a blog main result.
inline void DumpFields(const CBlogRecentImageItem& r, CFieldDump& d)
{
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("smenu_seq", r.smenu_seq);
    d.Field("post_seq", r.post_seq);
    d.Field("title", r.title);
    d.Field("file_link", r.file_link);
    d.Field("file_nm", r.file_nm);
    d.Field("fid", r.fid);
    d.Field("image", r.image);
    d.Field("file_type", r.file_type);
}

// comment_cnt and write_cnt are fields of the record, not sizes counted by the dump; a counted
// size would have a # at the end of its key.
inline void DumpFields(const CBlogRecentPostItem& r, CFieldDump& d)
{
    d.Field("id", r.id);
    d.Field("title", r.title);
    d.Field("comment_cnt", r.comment_cnt);
    d.Field("write_cnt", r.write_cnt);
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("smenu_seq", r.smenu_seq);
    d.Field("post_seq", r.post_seq);
}

// This entry has content and write_dt where the recent post has title and counts, so the two
// overloads cannot be swapped even though their sequence fields agree.
inline void DumpFields(const CBlogRecentCommentItem& r, CFieldDump& d)
{
    d.Field("id", r.id);
    d.Field("content", r.content);
    d.Field("write_dt", r.write_dt);
    d.Field("post_seq", r.post_seq);
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("smenu_seq", r.smenu_seq);
}

// The eleven names are the same as those of CBlogMenuRecord, in the same order. A field added to
// one of the two records needs its own line in that record's overload, since nothing is shared
// between them.
inline void DumpFields(const CBlogMainMenuItem& r, CFieldDump& d)
{
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("menu_nm", r.menu_nm);
    d.Field("general_fid", r.general_fid);
    d.Field("general_fnm", r.general_fnm);
    d.Field("focus_fid", r.focus_fid);
    d.Field("focus_fnm", r.focus_fnm);
    d.Field("require_type", r.require_type);
    d.Field("totalview_yn", r.totalview_yn);
    d.Field("board_cat_seq", r.board_cat_seq);
    d.Field("smenu_cnt", r.smenu_cnt);
    d.Field("menu_order", r.menu_order);
}

// The largest part is flat profile data, followed by visitor counts and four lists. Since the
// output is a map, the order of the calls does not change a comparison, but each key has to be
// unique within the record.
inline void DumpFields(const CBlogMainResult& r, CFieldDump& d)
{
    d.Field("yard_title", r.yard_title);
    d.Field("yard_domain", r.yard_domain);
    d.Field("name", r.name);
    d.Field("bloodcd", r.bloodcd);
    d.Field("gendercd", r.gendercd);
    d.Field("email", r.email);
    d.Field("hphone", r.hphone);
    d.Field("wphone", r.wphone);
    d.Field("hcellphone", r.hcellphone);
    d.Field("postcode", r.postcode);
    d.Field("haddress", r.haddress);
    d.Field("haddress2", r.haddress2);
    d.Field("bopensearch", r.bopensearch);
    d.Field("birth", r.birth);
    d.Field("firstlogin", r.firstlogin);
    d.Field("lastlogin", r.lastlogin);
    d.Field("blood", r.blood);
    d.Field("hmyd_open", r.hmyd_open);
    d.Field("hmyd_id", r.hmyd_id);
    // This image is a single field of the result. The recent images have an image field too, which
    // appears as recent_images[0].image and so does not clash with it.
    d.Field("image", r.image);
    d.Field("nickname", r.nickname);
    d.Field("content", r.content);
    d.Field("blunar", r.blunar);
    d.Field("cate_cd", r.cate_cd);
    d.Field("todayis", r.todayis);
    d.Field("intro", r.intro);
    d.Field("photoview_use_yn", r.photoview_use_yn);
    d.Field("total_visitor_cnt", r.total_visitor_cnt);
    d.Field("new_visitor_cnt", r.new_visitor_cnt);
    // From here on each field is a list, and each entry is written under its list name and index.
    // Equal field names are kept apart that way: recent_posts[0].post_seq and
    // recent_comments[0].post_seq are two keys.
    d.Field("recent_images", r.recent_images);
    d.Field("recent_posts", r.recent_posts);
    d.Field("recent_comments", r.recent_comments);
    d.Field("menus", r.menus);
}

// Repeats the names of CBlogMainResult from yard_title to intro and adds fid_fnm. The visitor
// counts, photoview_use_yn and the lists are not part of this record, so an expected map for the
// main result cannot be reused unchanged.
inline void DumpFields(const CBlogProfileResult& r, CFieldDump& d)
{
    d.Field("yard_title", r.yard_title);
    d.Field("yard_domain", r.yard_domain);
    d.Field("name", r.name);
    d.Field("bloodcd", r.bloodcd);
    d.Field("gendercd", r.gendercd);
    d.Field("email", r.email);
    d.Field("hphone", r.hphone);
    d.Field("wphone", r.wphone);
    d.Field("hcellphone", r.hcellphone);
    d.Field("postcode", r.postcode);
    d.Field("haddress", r.haddress);
    d.Field("haddress2", r.haddress2);
    d.Field("bopensearch", r.bopensearch);
    d.Field("birth", r.birth);
    d.Field("firstlogin", r.firstlogin);
    d.Field("lastlogin", r.lastlogin);
    d.Field("blood", r.blood);
    d.Field("hmyd_open", r.hmyd_open);
    d.Field("hmyd_id", r.hmyd_id);
    d.Field("image", r.image);
    d.Field("fid_fnm", r.fid_fnm);
    d.Field("nickname", r.nickname);
    d.Field("content", r.content);
    d.Field("blunar", r.blunar);
    d.Field("cate_cd", r.cate_cd);
    d.Field("todayis", r.todayis);
    d.Field("intro", r.intro);
}

// count is a value stored in the group itself; it says nothing about how many entries the dump
// finds in a list.
inline void DumpFields(const CBlogThumbGroupItem& r, CFieldDump& d)
{
    d.Field("name", r.name);
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("count", r.count);
}

// original_url and thumbnail_url are separate keys, so a test notices when a parser puts one
// address into the other field.
inline void DumpFields(const CBlogPhotoItem& r, CFieldDump& d)
{
    d.Field("spare1", r.spare1);
    d.Field("spare2", r.spare2);
    d.Field("post_title", r.post_title);
    d.Field("post_date", r.post_date);
    d.Field("original_url", r.original_url);
    d.Field("thumbnail_url", r.thumbnail_url);
    d.Field("home_id", r.home_id);
    d.Field("post_seq", r.post_seq);
}

// Gives groups[0].name for the groups and images[0].post_title for the pictures. The page count is
// spelled totalpages here, while the folder, post and guestbook lists use totalpage.
inline void DumpFields(const CBlogThumbnailResult& r, CFieldDump& d)
{
    d.Field("totalcount", r.totalcount);
    d.Field("totalpages", r.totalpages);
    d.Field("groups", r.groups);
    d.Field("images", r.images);
}

// Has the same keys as CBlogMainMenuItem, so a menu entry can be compared with the same expected
// names whether it comes from the main result or from the menu list.
inline void DumpFields(const CBlogMenuRecord& r, CFieldDump& d)
{
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("menu_nm", r.menu_nm);
    d.Field("general_fid", r.general_fid);
    d.Field("general_fnm", r.general_fnm);
    d.Field("focus_fid", r.focus_fid);
    d.Field("focus_fnm", r.focus_fnm);
    d.Field("require_type", r.require_type);
    d.Field("totalview_yn", r.totalview_yn);
    d.Field("board_cat_seq", r.board_cat_seq);
    d.Field("smenu_cnt", r.smenu_cnt);
    d.Field("menu_order", r.menu_order);
}

// The record has no paging fields, so the whole map consists of the list size and keys such as
// menus[0].menu_nm.
inline void DumpFields(const CBlogMenuListResult& r, CFieldDump& d)
{
    d.Field("menus", r.menus);
}

// menu_nm is also the name used by the menu records one level higher; here it stands next to
// smenu_seq, while those have lmenu_seq.
inline void DumpFields(const CBlogFolderRecord& r, CFieldDump& d)
{
    d.Field("smenu_seq", r.smenu_seq);
    d.Field("menu_nm", r.menu_nm);
    d.Field("link", r.link);
    d.Field("open", r.open);
    d.Field("group_no", r.group_no);
    d.Field("menu_type", r.menu_type);
    d.Field("type_nm", r.type_nm);
    d.Field("diary_use_yn", r.diary_use_yn);
}

// The lmenu_ values describe the menu around the folders and appear once, while each folder's own
// name is under a key such as folders[0].menu_nm.
inline void DumpFields(const CBlogFolderListResult& r, CFieldDump& d)
{
    d.Field("lmenu_nm", r.lmenu_nm);
    d.Field("lmenu_totalview_yn", r.lmenu_totalview_yn);
    d.Field("totalcount", r.totalcount);
    d.Field("totalpage", r.totalpage);
    d.Field("pageno", r.pageno);
    d.Field("perpage", r.perpage);
    d.Field("folders", r.folders);
}

// folder_bopen and secret_folder are dumped separately, and neither is derived from the other, so
// a test has to expect both when both are set.
inline void DumpFields(const CDiaryFolderListItem& r, CFieldDump& d)
{
    d.Field("folder_no", r.folder_no);
    d.Field("folder_nm", r.folder_nm);
    d.Field("newicon", r.newicon);
    d.Field("secret_folder", r.secret_folder);
    d.Field("folder_bopen", r.folder_bopen);
}

// folder_cnt is the number stored in the record, and folders# is the size of the list as dumped.
// If an answer says 5 but 3 entries were parsed, the map shows both numbers.
inline void DumpFields(const CDiaryFolderListResult& r, CFieldDump& d)
{
    d.Field("total_view", r.total_view);
    d.Field("folder_cnt", r.folder_cnt);
    d.Field("folders", r.folders);
}

// diary_message and diary_message2 are separate fields with separate keys; the dump neither joins
// them nor chooses between them. The single diary record has the first of them but not the second.
inline void DumpFields(const CDiaryListItem& r, CFieldDump& d)
{
    d.Field("diary_seq", r.diary_seq);
    d.Field("diary_date", r.diary_date);
    d.Field("diary_write_dt", r.diary_write_dt);
    d.Field("diary_message", r.diary_message);
    d.Field("diary_reply_cnt", r.diary_reply_cnt);
    d.Field("diary_folder_no", r.diary_folder_no);
    d.Field("diary_face_cd", r.diary_face_cd);
    d.Field("diary_weather_cd", r.diary_weather_cd);
    d.Field("diary_message2", r.diary_message2);
}

// tot_cnt and now_cnt are stored values, while entries# is counted from the list. Typical entry
// keys are entries[0].diary_seq and entries[0].diary_date.
inline void DumpFields(const CDiaryListResult& r, CFieldDump& d)
{
    d.Field("tot_cnt", r.tot_cnt);
    d.Field("tot_page", r.tot_page);
    d.Field("now_cnt", r.now_cnt);
    d.Field("entries", r.entries);
}

// With one field, the map is empty when diary_seq is zero or empty. An expected empty map
// therefore means that no number was stored, not that the dump was skipped.
inline void DumpFields(const CDiaryWriteResult& r, CFieldDump& d)
{
    d.Field("diary_seq", r.diary_seq);
}

// diary_reply_seq names the reply itself and diary_parent_reply_seq the one it belongs to. For a
// reply whose parent value is zero or empty the second key is missing.
inline void DumpFields(const CDiaryReplyItem& r, CFieldDump& d)
{
    d.Field("diary_reply_seq", r.diary_reply_seq);
    d.Field("diary_parent_reply_seq", r.diary_parent_reply_seq);
    d.Field("diary_reply_date", r.diary_reply_date);
    d.Field("diary_reply_id", r.diary_reply_id);
    d.Field("diary_reply_nm", r.diary_reply_nm);
    d.Field("diary_reply_message", r.diary_reply_message);
}

// Some names differ from the diary list entry: the writing date is diary_write_date here and
// diary_write_dt there, and the reply count is reply_cnt here and diary_reply_cnt there. Expected
// maps for the two records are not interchangeable.
inline void DumpFields(const CDiaryItemResult& r, CFieldDump& d)
{
    d.Field("folder_nm", r.folder_nm);
    d.Field("diary_seq", r.diary_seq);
    d.Field("diary_writer_id", r.diary_writer_id);
    d.Field("diary_writer_nm", r.diary_writer_nm);
    d.Field("diary_write_date", r.diary_write_date);
    d.Field("diary_date", r.diary_date);
    d.Field("diary_weather_cd", r.diary_weather_cd);
    d.Field("diary_face_cd", r.diary_face_cd);
    d.Field("diary_message", r.diary_message);
    d.Field("reply_cnt", r.reply_cnt);
    d.Field("prev_seq", r.prev_seq);
    d.Field("next_seq", r.next_seq);
    // The key repeats the member name letter for letter, and expected maps have to use exactly
    // this spelling to match.
    d.Field("diray_more", r.diray_more);
    d.Field("diary_bopen", r.diary_bopen);
    // The replies come out as comments[0].diary_reply_message and so on; reply_cnt above is a
    // stored number and may differ from comments#.
    d.Field("comments", r.comments);
}

// Has the same totals as the diary list plus page_no, and its list is called comments where the
// diary list uses entries.
inline void DumpFields(const CDiaryReplyListResult& r, CFieldDump& d)
{
    d.Field("tot_cnt", r.tot_cnt);
    d.Field("tot_page", r.tot_page);
    d.Field("page_no", r.page_no);
    d.Field("now_cnt", r.now_cnt);
    d.Field("comments", r.comments);
}

// Keeps the answer's response_no in the same map as the paging values. tot_count and count are
// both stored numbers, and news# is the counted size, so three different quantities can be
// compared.
inline void DumpFields(const CIeumUpdateDetailResult& r, CFieldDump& d)
{
    d.Field("response_no", r.response_no);
    d.Field("ie_name", r.ie_name);
    d.Field("ie_relation", r.ie_relation);
    d.Field("hometype", r.hometype);
    d.Field("main_id", r.main_id);
    d.Field("tot_count", r.tot_count);
    d.Field("count", r.count);
    d.Field("tot_page", r.tot_page);
    d.Field("page", r.page);
    d.Field("news", r.news);
}

// Several profile values come with a field that has open in its name, and both are dumped as they
// are: a closed value is not hidden, because the dump does not look at the flag.
inline void DumpFields(const CIeumProfileResult& r, CFieldDump& d)
{
    d.Field("hp_id", r.hp_id);
    d.Field("relation_name", r.relation_name);
    d.Field("propyl_type", r.propyl_type);
    d.Field("door_img", r.door_img);
    d.Field("bopen", r.bopen);
    d.Field("profile_name", r.profile_name);
    d.Field("profile_sex", r.profile_sex);
    d.Field("profile_birthopen", r.profile_birthopen);
    d.Field("profile_birthday", r.profile_birthday);
    d.Field("profile_emailopen", r.profile_emailopen);
    d.Field("profile_email", r.profile_email);
    d.Field("profile_bloodopen", r.profile_bloodopen);
    d.Field("profile_blood", r.profile_blood);
    d.Field("profile_home_telephoneopen", r.profile_home_telephoneopen);
    d.Field("profile_home_telephone", r.profile_home_telephone);
    // This flag is spelled with an underscore before open, unlike profile_emailopen or
    // profile_bloodopen, so the key cannot be formed from one common pattern.
    d.Field("profile_cellphone_open", r.profile_cellphone_open);
    d.Field("profile_cellphone", r.profile_cellphone);
    d.Field("profile_hmyd_address", r.profile_hmyd_address);
}

// Has the same names as the single post record from post_seq to mobile_yn, plus lmenu_name, which
// the single post lacks. A change to the shared part of the two records has to be made in both
// overloads.
inline void DumpFields(const CBlogPostListItem& r, CFieldDump& d)
{
    d.Field("post_seq", r.post_seq);
    d.Field("smenu_seq", r.smenu_seq);
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("lmenu_name", r.lmenu_name);
    d.Field("id", r.id);
    d.Field("doc_seq", r.doc_seq);
    d.Field("title", r.title);
    d.Field("writer_id", r.writer_id);
    d.Field("writer_nm", r.writer_nm);
    d.Field("visit_cnt", r.visit_cnt);
    d.Field("write_dt", r.write_dt);
    d.Field("write_ip", r.write_ip);
    d.Field("open", r.open);
    d.Field("group_no", r.group_no);
    d.Field("scrap_yn", r.scrap_yn);
    d.Field("search_yn", r.search_yn);
    d.Field("rss_open", r.rss_open);
    d.Field("trackback_yn", r.trackback_yn);
    d.Field("value", r.value);
    d.Field("comment_cnt", r.comment_cnt);
    d.Field("trackback_cnt", r.trackback_cnt);
    d.Field("secret_yn", r.secret_yn);
    d.Field("scrap_cnt", r.scrap_cnt);
    d.Field("notice_yn", r.notice_yn);
    // The three answer_ fields are separate keys; for a post in which all of them are zero or
    // empty, none of them appears.
    d.Field("answer_seq", r.answer_seq);
    d.Field("answer_order", r.answer_order);
    d.Field("answer_indent", r.answer_indent);
    d.Field("comment_auth", r.comment_auth);
    d.Field("scrap_auth", r.scrap_auth);
    d.Field("master_id", r.master_id);
    d.Field("recent_scrap_dt", r.recent_scrap_dt);
    d.Field("inverse_date", r.inverse_date);
    d.Field("org_open", r.org_open);
    d.Field("content", r.content);
    d.Field("attach_flag", r.attach_flag);
    d.Field("mobile_yn", r.mobile_yn);
}

// writeauth applies to the list as a whole and appears once, while rights of a single post are
// under keys such as posts[0].comment_auth.
inline void DumpFields(const CBlogPostListResult& r, CFieldDump& d)
{
    d.Field("totalcount", r.totalcount);
    d.Field("totalpage", r.totalpage);
    d.Field("pageno", r.pageno);
    d.Field("perpage", r.perpage);
    d.Field("writeauth", r.writeauth);
    d.Field("posts", r.posts);
}

// Close to CBlogCommentItem but not the same: write_ip appears here and not there, while that
// record adds a title, menu numbers and paging values.
inline void DumpFields(const CBlogPostCommentItem& r, CFieldDump& d)
{
    d.Field("comment_seq", r.comment_seq);
    d.Field("post_seq", r.post_seq);
    d.Field("id", r.id);
    d.Field("writer_id", r.writer_id);
    d.Field("writer_nm", r.writer_nm);
    d.Field("content", r.content);
    d.Field("write_ip", r.write_ip);
    d.Field("homepage_url", r.homepage_url);
    d.Field("anony_passwd", r.anony_passwd);
    d.Field("write_dt", r.write_dt);
    d.Field("comment_indent", r.comment_indent);
    // Names the comment above this one; when it is zero or empty the key is missing, and
    // comment_seq alone identifies the entry.
    d.Field("upper_comment_seq", r.upper_comment_seq);
    d.Field("inverse_date", r.inverse_date);
    d.Field("is_new", r.is_new);
    d.Field("secret_yn", r.secret_yn);
}

// Puts one post, its neighbours and one page of comments into a single map. The post's own fields
// have plain names, the neighbours start with next_ or prev_, and the comments have an index, so
// post_seq, next_post_seq and comments[0].post_seq can stand side by side.
inline void DumpFields(const CBlogPostResult& r, CFieldDump& d)
{
    d.Field("post_seq", r.post_seq);
    d.Field("smenu_seq", r.smenu_seq);
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("id", r.id);
    d.Field("doc_seq", r.doc_seq);
    d.Field("title", r.title);
    d.Field("writer_id", r.writer_id);
    d.Field("writer_nm", r.writer_nm);
    d.Field("visit_cnt", r.visit_cnt);
    d.Field("write_dt", r.write_dt);
    d.Field("write_ip", r.write_ip);
    d.Field("open", r.open);
    d.Field("group_no", r.group_no);
    d.Field("scrap_yn", r.scrap_yn);
    d.Field("search_yn", r.search_yn);
    d.Field("rss_open", r.rss_open);
    d.Field("trackback_yn", r.trackback_yn);
    d.Field("value", r.value);
    // Of the comment totals, comment_cnt belongs to the post's own data and commenttotalcount to
    // the comment paging further down; the dump shows both and does not compare them.
    d.Field("comment_cnt", r.comment_cnt);
    d.Field("trackback_cnt", r.trackback_cnt);
    d.Field("secret_yn", r.secret_yn);
    d.Field("scrap_cnt", r.scrap_cnt);
    d.Field("notice_yn", r.notice_yn);
    d.Field("answer_seq", r.answer_seq);
    d.Field("answer_order", r.answer_order);
    d.Field("answer_indent", r.answer_indent);
    d.Field("comment_auth", r.comment_auth);
    d.Field("scrap_auth", r.scrap_auth);
    d.Field("master_id", r.master_id);
    d.Field("recent_scrap_dt", r.recent_scrap_dt);
    d.Field("inverse_date", r.inverse_date);
    d.Field("org_open", r.org_open);
    d.Field("content", r.content);
    d.Field("attach_flag", r.attach_flag);
    d.Field("mobile_yn", r.mobile_yn);
    d.Field("open_kr", r.open_kr);
    d.Field("video_attached", r.video_attached);
    // A post without a neighbour on one side leaves that side's fields empty or zero, and then all
    // three keys of the side are missing from the map.
    d.Field("next_smenu_seq", r.next_smenu_seq);
    d.Field("next_post_seq", r.next_post_seq);
    d.Field("next_title", r.next_title);
    d.Field("prev_smenu_seq", r.prev_smenu_seq);
    d.Field("prev_post_seq", r.prev_post_seq);
    d.Field("prev_title", r.prev_title);
    d.Field("commenttotalcount", r.commenttotalcount);
    // Spelled with one t fewer than commenttotalcount above. The key follows the member name, so a
    // test that looks for another spelling finds nothing.
    d.Field("commentotalpage", r.commentotalpage);
    d.Field("commentpageno", r.commentpageno);
    d.Field("commentperpage", r.commentperpage);
    d.Field("comments", r.comments);
}

// The paging values are fields of each comment here, so they appear as comments[0].totalcount and
// not as a plain totalcount.
inline void DumpFields(const CBlogCommentItem& r, CFieldDump& d)
{
    d.Field("totalcount", r.totalcount);
    d.Field("totalpage", r.totalpage);
    d.Field("pageno", r.pageno);
    d.Field("perpage", r.perpage);
    d.Field("comment_seq", r.comment_seq);
    d.Field("post_seq", r.post_seq);
    d.Field("lmenu_seq", r.lmenu_seq);
    d.Field("smenu_seq", r.smenu_seq);
    d.Field("title", r.title);
    d.Field("id", r.id);
    d.Field("writer_id", r.writer_id);
    d.Field("writer_nm", r.writer_nm);
    d.Field("content", r.content);
    d.Field("homepage_url", r.homepage_url);
    d.Field("anony_passwd", r.anony_passwd);
    d.Field("write_dt", r.write_dt);
    d.Field("comment_indent", r.comment_indent);
    d.Field("upper_comment_seq", r.upper_comment_seq);
    d.Field("inverse_date", r.inverse_date);
    d.Field("is_new", r.is_new);
    d.Field("secret_yn", r.secret_yn);
}

// Holds nothing but the list. Totals and page numbers have to be looked up in the entries, which
// carry their own paging fields.
inline void DumpFields(const CBlogCommentListResult& r, CFieldDump& d)
{
    d.Field("comments", r.comments);
}

// list_no and reply_no are separate from item_seq, and the writer has both writer_id and
// writer_main_id. Mixing up two of these in a parser changes the map even when the texts are
// right.
inline void DumpFields(const CBlogGuestbookItem& r, CFieldDump& d)
{
    d.Field("item_seq", r.item_seq);
    d.Field("writer_id", r.writer_id);
    d.Field("writer_nm", r.writer_nm);
    d.Field("writer_main_id", r.writer_main_id);
    d.Field("deco_src", r.deco_src);
    d.Field("content", r.content);
    d.Field("write_dt", r.write_dt);
    d.Field("list_no", r.list_no);
    d.Field("reply_no", r.reply_no);
    d.Field("ip_addr", r.ip_addr);
    d.Field("link_code", r.link_code);
    d.Field("carrier", r.carrier);
    d.Field("season_no", r.season_no);
    d.Field("deco_type", r.deco_type);
    d.Field("is_secret", r.is_secret);
}

// notice and noticeopen belong to the guestbook, not to an entry. An entry's text is found under
// entries[0].content, the notice under its plain name.
inline void DumpFields(const CBlogGuestbookListResult& r, CFieldDump& d)
{
    d.Field("totalcount", r.totalcount);
    d.Field("totalpage", r.totalpage);
    d.Field("pageno", r.pageno);
    d.Field("perpage", r.perpage);
    d.Field("noticeopen", r.noticeopen);
    d.Field("notice", r.notice);
    d.Field("entries", r.entries);
}

// response_no and response_detail are kept next to data, so a failed answer and a successful one
// can be compared with the same function.
inline void DumpFields(const CBlogWriteResult& r, CFieldDump& d)
{
    d.Field("response_no", r.response_no);
    d.Field("response_detail", r.response_detail);
    d.Field("data", r.data);
}

// All names start with comment_, which makes some of them look doubled: comment_comment_seq is
// this record's comment number and comment_upper_comment_seq the one above it. The prefix is part
// of the key and must not be dropped.
inline void DumpFields(const CCommentUpdateItem& r, CFieldDump& d)
{
    d.Field("comment_id", r.comment_id);
    d.Field("comment_name", r.comment_name);
    d.Field("comment_gsvc", r.comment_gsvc);
    d.Field("comment_svc", r.comment_svc);
    d.Field("comment_svc_text", r.comment_svc_text);
    d.Field("comment_content", r.comment_content);
    d.Field("comment_write_dt", r.comment_write_dt);
    d.Field("comment_club_id", r.comment_club_id);
    d.Field("comment_board_no", r.comment_board_no);
    d.Field("comment_board_type", r.comment_board_type);
    // Board, item, post and diary style numbers share one record. Those that an entry does not use
    // stay zero or empty and leave no key, so the map shows which numbers were filled.
    d.Field("comment_item_seq", r.comment_item_seq);
    d.Field("comment_item_reply_seq", r.comment_item_reply_seq);
    d.Field("comment_post_seq", r.comment_post_seq);
    d.Field("comment_tid", r.comment_tid);
    d.Field("comment_parent_reply_seq", r.comment_parent_reply_seq);
    d.Field("comment_home_id", r.comment_home_id);
    d.Field("comment_comment_seq", r.comment_comment_seq);
    d.Field("comment_upper_comment_seq", r.comment_upper_comment_seq);
    d.Field("comment_year", r.comment_year);
}

// Uses the same four paging names as CIeumUpdateDetailResult but has no response_no. count is
// stored, while comments# is the counted size of the list.
inline void DumpFields(const CCommentUpdateListResult& r, CFieldDump& d)
{
    d.Field("tot_count", r.tot_count);
    d.Field("count", r.count);
    d.Field("tot_page", r.tot_page);
    d.Field("page", r.page);
    d.Field("comments", r.comments);
}

// Its fields appear in the update details under keys such as news[0].bbs_title, and the bbs_
// prefix stays in the key behind the index.
inline void DumpFields(const CIeumNewsPostItem& r, CFieldDump& d)
{
    d.Field("bbs_gsvc", r.bbs_gsvc);
    d.Field("bbs_svc", r.bbs_svc);
    d.Field("bbs_title", r.bbs_title);
    d.Field("bbs_write_dt", r.bbs_write_dt);
    d.Field("bbs_board_no", r.bbs_board_no);
    d.Field("bbs_item_seq", r.bbs_item_seq);
    d.Field("bbs_post_seq", r.bbs_post_seq);
}

// The names carry no meaning beyond their order, so a comparison checks which text landed in which
// of the four places. An empty text leaves a gap: text1 and text3 can appear without text2.
inline void DumpFields(const CFourStringResult& r, CFieldDump& d)
{
    d.Field("text1", r.text1);
    d.Field("text2", r.text2);
    d.Field("text3", r.text3);
    d.Field("text4", r.text4);
}

// Uses the same name as list_no in a guestbook entry, so the number of a new entry can be compared
// directly with the one read back in the list.
inline void DumpFields(const CGuestbookWriteResult& r, CFieldDump& d)
{
    d.Field("list_no", r.list_no);
}

// board_isgroup, board_groupno and board_isline are dumped for each row, whatever kind of row it
// is; for an ordinary folder those left at zero or empty are not in the map.
inline void DumpFields(const CAlbumFolderListItem& r, CFieldDump& d)
{
    d.Field("board_no", r.board_no);
    d.Field("board_nm", r.board_nm);
    d.Field("board_item_cnt", r.board_item_cnt);
    d.Field("board_new_cnt", r.board_new_cnt);
    d.Field("board_bopen", r.board_bopen);
    d.Field("board_isgroup", r.board_isgroup);
    d.Field("board_groupno", r.board_groupno);
    d.Field("board_isline", r.board_isline);
}

// board_cnt is the stored number of boards and folders# the counted one. The entries have names
// beginning with board_, as in folders[0].board_nm, although the list is called folders.
inline void DumpFields(const CAlbumFolderListResult& r, CFieldDump& d)
{
    d.Field("board_cnt", r.board_cnt);
    d.Field("tot_view", r.tot_view);
    d.Field("video_menu", r.video_menu);
    d.Field("folders", r.folders);
}

// The number is called group_no here and board_groupno in a folder entry, so a test that relates
// the two has to use both spellings.
inline void DumpFields(const CAlbumGroupItem& r, CFieldDump& d)
{
    d.Field("group_no", r.group_no);
    d.Field("group_name", r.group_name);
    d.Field("group_auth", r.group_auth);
}

// board_no is repeated in each photo, so photos[0].board_no and photos[1].board_no are compared
// separately.
inline void DumpFields(const CAlbumPhotoItem& r, CFieldDump& d)
{
    d.Field("board_no", r.board_no);
    d.Field("pph_no", r.pph_no);
    d.Field("pph_title", r.pph_title);
    d.Field("pph_date", r.pph_date);
    d.Field("pph_data", r.pph_data);
    d.Field("pph_thumbnail_url", r.pph_thumbnail_url);
    d.Field("pph_msg", r.pph_msg);
    d.Field("reply_cnt", r.reply_cnt);
}

// The most mixed of the album records: totals, the folder's own title and rights, and two lists.
// group_cnt is stored while groups# is counted, and p_page stands for itself and is not calculated
// from tot_num.
inline void DumpFields(const CAlbumListResult& r, CFieldDump& d)
{
    d.Field("tot_num", r.tot_num);
    d.Field("tot_page", r.tot_page);
    d.Field("p_page", r.p_page);
    d.Field("p_bo_num", r.p_bo_num);
    d.Field("bo_title", r.bo_title);
    d.Field("folder_auth", r.folder_auth);
    d.Field("folder_str", r.folder_str);
    d.Field("group_cnt", r.group_cnt);
    // Groups and photos are written one after the other with their own prefixes, as in
    // groups[0].group_auth and photos[0].pph_title.
    d.Field("groups", r.groups);
    d.Field("photos", r.photos);
}

// A comment as it stands inside a single photo's answer. The reply record further down has these
// five fields as well and adds com_parent_no and w_time.
inline void DumpFields(const CPhotoCommentItem& r, CFieldDump& d)
{
    d.Field("voice_flag", r.voice_flag);
    d.Field("com_no", r.com_no);
    d.Field("com_msg", r.com_msg);
    d.Field("w_name", r.w_name);
    d.Field("w_id", r.w_id);
}

// The writer's name is w_name both for the photo and for each comment; the photo's has the plain
// key and a comment's is comments[0].w_name.
inline void DumpFields(const CPhotoItemResult& r, CFieldDump& d)
{
    d.Field("board_nm", r.board_nm);
    d.Field("tot_page", r.tot_page);
    d.Field("page_no", r.page_no);
    // tot_coms and photoreplycnt are two stored numbers next to the counted comments#, and the
    // dump does not expect them to agree.
    d.Field("tot_coms", r.tot_coms);
    d.Field("photoreplycnt", r.photoreplycnt);
    d.Field("bo_title", r.bo_title);
    d.Field("bo_more", r.bo_more);
    d.Field("bo_msg", r.bo_msg);
    d.Field("w_name", r.w_name);
    d.Field("w_time", r.w_time);
    // bo_n_no and bo_p_no are dumped like other values, so a photo for which one of them is zero
    // or empty has no such key.
    d.Field("bo_n_no", r.bo_n_no);
    d.Field("bo_p_no", r.bo_p_no);
    d.Field("narration_flag", r.narration_flag);
    d.Field("img_url", r.img_url);
    d.Field("img_main", r.img_main);
    d.Field("level_id", r.level_id);
    d.Field("scrap_bopen", r.scrap_bopen);
    d.Field("img_format", r.img_format);
    // The four source_ fields are independent of each other: source_yn does not decide whether the
    // others are written.
    d.Field("source_yn", r.source_yn);
    d.Field("source_id", r.source_id);
    d.Field("source_title", r.source_title);
    d.Field("source_type", r.source_type);
    d.Field("comments", r.comments);
    d.Field("openscrap_yn", r.openscrap_yn);
}

// com_no and com_parent_no together place a reply; the second key is missing when the record has
// no parent value.
inline void DumpFields(const CPhotoReplyItem& r, CFieldDump& d)
{
    d.Field("com_no", r.com_no);
    d.Field("com_parent_no", r.com_parent_no);
    d.Field("com_msg", r.com_msg);
    d.Field("w_id", r.w_id);
    d.Field("w_name", r.w_name);
    d.Field("voice_flag", r.voice_flag);
    d.Field("w_time", r.w_time);
}

// Three names are easily confused: p_page_cnt, p_page and p_coms are separate stored fields, and
// each one needs its own expected value. The replies follow as comments[0].com_msg and so on.
inline void DumpFields(const CPhotoReplyListResult& r, CFieldDump& d)
{
    d.Field("tot_coms", r.tot_coms);
    d.Field("tot_page", r.tot_page);
    d.Field("photoreplycnt", r.photoreplycnt);
    d.Field("p_page_cnt", r.p_page_cnt);
    d.Field("p_page", r.p_page);
    d.Field("p_coms", r.p_coms);
    d.Field("comments", r.comments);
}

// Holds an item number and two status fields. After a failed upload item_seq may be missing from
// the map while the other two are present.
inline void DumpFields(const CPhotoPostResult& r, CFieldDump& d)
{
    d.Field("item_seq", r.item_seq);
    d.Field("description", r.description);
    d.Field("httpstatusdata", r.httpstatusdata);
}

// filename and attachnm are separate fields, so a test can expect different names in them for one
// upload.
inline void DumpFields(const CUploadAttachItem& r, CFieldDump& d)
{
    d.Field("filename", r.filename);
    d.Field("extension", r.extension);
    d.Field("mimetype", r.mimetype);
    d.Field("attachnm", r.attachnm);
    d.Field("attachsize", r.attachsize);
}

// The map holds the size and keys such as attachments[0].filename. The blog image upload also
// calls its list attachments, but its entries use name and size.
inline void DumpFields(const CPhotoUploadResult& r, CFieldDump& d)
{
    d.Field("attachments", r.attachments);
}

// The three values are written out in full, so a failed comparison can show them; tests should
// therefore use invented accounts.
inline void DumpFields(const CLoginResult& r, CFieldDump& d)
{
    d.Field("userid", r.userid);
    d.Field("cmn", r.cmn);
    d.Field("name", r.name);
}

// The key is attachname here and attachnm in CUploadAttachItem; attachsize is spelled the same in
// both.
inline void DumpFields(const CBlogImageResult& r, CFieldDump& d)
{
    d.Field("errcode", r.errcode);
    d.Field("attachname", r.attachname);
    d.Field("attachsize", r.attachsize);
}

// The short names are unique only together with the list in front of them, as in
// attachments[0].name and attachments[0].size.
inline void DumpFields(const CBlogImageAttachItem& r, CFieldDump& d)
{
    d.Field("name", r.name);
    d.Field("size", r.size);
}

// auth and target_url describe the upload as a whole and appear once, before the entries of the
// list.
inline void DumpFields(const CBlogImageUploadResult& r, CFieldDump& d)
{
    d.Field("auth", r.auth);
    d.Field("target_url", r.target_url);
    d.Field("attachments", r.attachments);
}

// auth is also a key of the blog image upload; here board_no stands beside it and shows which
// board it belongs to.
inline void DumpFields(const CBoardAuthResult& r, CFieldDump& d)
{
    d.Field("auth", r.auth);
    d.Field("board_no", r.board_no);
}
