// The answers of the guestbook write, the albums and the photos, the data-only answer, the
// uploads, the post access check and the mobile authentication, each as a table of documents
// and what they leave in the record. One record serves a whole table, so every row also shows
// that nothing of the row before it survives.
#include "RecordDump.h"
#include "service/xml/AlbumFolderListParser.h"
#include "service/xml/AlbumFolderListResult.h"
#include "service/xml/AlbumListParser.h"
#include "service/xml/AlbumListResult.h"
#include "service/xml/BlogImageResult.h"
#include "service/xml/BlogImageResultParser.h"
#include "service/xml/BlogImageUploadParser.h"
#include "service/xml/BlogImageUploadResult.h"
#include "service/xml/BoardAuthParser.h"
#include "service/xml/BoardAuthResult.h"
#include "service/xml/DataOnlyParser.h"
#include "service/xml/EmptyResult.h"
#include "service/xml/FourStringResult.h"
#include "service/xml/GuestbookWriteParser.h"
#include "service/xml/GuestbookWriteResult.h"
#include "service/xml/MobileAuthParser.h"
#include "service/xml/PhotoItemParser.h"
#include "service/xml/PhotoItemResult.h"
#include "service/xml/PhotoPostParser.h"
#include "service/xml/PhotoPostResult.h"
#include "service/xml/PhotoReplyListParser.h"
#include "service/xml/PhotoReplyListResult.h"
#include "service/xml/PhotoUploadParser.h"
#include "service/xml/PhotoUploadResult.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row pairs a document with the dump its record must give. CheckFormat feeds the rows of a
// table to one record in array order, so a row that fills fewer fields than the row before it also
// checks clearing, and reordering rows can take that check away.
struct FormatRow
{
    // Printed only when a check fails, to tell which row of the table it was.
    const char* name;
    const char16_t* xml;
    // Narrow text, while xml is UTF-16. Korean values therefore match only if the dump comes out
    // in the same encoding as these literals. Fields must stand in the order in which the table's
    // dump function adds them.
    std::string dump;
};

// Parses every row into the same record and compares its dump; then the record's Clear must
// leave nothing.
template <typename Parser, typename Record, typename DumpRecord>
void CheckFormat(const FormatRow* rows, std::size_t count, DumpRecord dump)
{
    // Declared outside the loop on purpose: a record made anew for each row would hide values left
    // over from an earlier document.
    Record record;
    for (std::size_t i = 0; i < count; ++i) {
        // A new parser per row means that anything left over can only come through the record.
        // State kept inside a parser is not exercised here;
        // PhotoItemFormat.OneParserReadsTwoAnswersAlike does that for one format.
        Parser parser;
        // Text and result are both set before Parse. If either is refused, the ASSERT leaves this
        // function and the remaining rows do not run, because a dump would then say nothing about
        // the document.
        ASSERT_TRUE(parser.SetText(rows[i].xml)) << rows[i].name;
        ASSERT_TRUE(parser.SetResult(&record)) << rows[i].name;
        parser.Parse();
        // An EXPECT lets the later rows run after a mismatch. Their dumps may then differ for the
        // same reason, so the first reported row is the one to look at.
        EXPECT_EQ(rows[i].dump, dump(record)) << rows[i].name;
    }
    // The record still holds what the last row filled in, so this checks Clear on exactly those
    // fields.
    record.Clear();
    EXPECT_EQ("", dump(record)) << "after Clear";
}

std::string DumpGuestbookWrite(const CGuestbookWriteResult& r)
{
    // A number that is zero leaves no trace in the dump, so "n/a", which is expected to read as 0,
    // gives an empty string and not "list_no=0". The tables below count on this: a missing field
    // means zero or empty.
    return CDump().Number("list_no", r.list_no).Get();
}

TEST(GuestbookWriteFormat, Answers)
{
    // The filled row comes first, so the two empty dumps after it also show that 42 is gone. In
    // the last row the 7 belongs to x, not to list_no, and must not end up in the number.
    const FormatRow rows[] = {
        {"list number", u"<?xml version=\"1.0\"?><data><list_no>42</list_no></data>", "list_no=42"},
        {"not numeric", u"<data><list_no>n/a</list_no></data>", ""},
        {"an unknown element's text is dropped", u"<data><list_no><x>7</x></list_no></data>", ""},
    };
    CheckFormat<CGuestbookWriteParser, CGuestbookWriteResult>(rows, std::size(rows), DumpGuestbookWrite);
}

std::string DumpAlbumFolders(const CAlbumFolderListResult& r)
{
    // An entry's fields are dumped by a nested CDump and joined with " | " inside the brackets. An
    // empty list is left out altogether, which is why a cleared record dumps as an empty string.
    return CDump()
        .Number("board_cnt", r.board_cnt)
        .Text("tot_view", r.tot_view)
        .Text("video_menu", r.video_menu)
        .List("folders", r.folders,
              [](const CAlbumFolderListItem& f) {
                  return CDump()
                      .Text("no", f.board_no)
                      .Text("nm", f.board_nm)
                      .Number("items", f.board_item_cnt)
                      .Number("new", f.board_new_cnt)
                      .Number("open", f.board_bopen)
                      .Number("isgroup", f.board_isgroup)
                      .Number("groupno", f.board_groupno)
                      .Number("isline", f.board_isline)
                      .Get();
              })
        .Get();
}

TEST(AlbumFolderListFormat, Answers)
{
    // A folder is appended when its board_isline is read, even with the value 0: folder 6 is
    // expected in the list although its isline does not show. Folder 6 also shows no new, open or
    // groupno, so the 1, 2 and 3 of folder 5 must be cleared after it is appended. In the second
    // row board_no 8 has no board_isline after it and is dropped; the same row mixes upper and
    // lower case names, and both must be recognised.
    const FormatRow rows[] = {
        {"two folders",
         u"<data><board_cnt>2</board_cnt><tot_view>Y</tot_view><video_menu>N</video_menu><boards>"
         u"<board_no>5</board_no><board_nm>여행</board_nm><board_item_cnt>12</board_item_cnt>"
         u"<board_new_cnt>1</board_new_cnt><board_bopen>2</board_bopen><board_isgroup>0</board_isgroup>"
         u"<board_groupno>3</board_groupno><board_isline>1</board_isline>"
         u"<board_no>6</board_no><board_nm>Family</board_nm><board_item_cnt>x</board_item_cnt>"
         u"<board_isline>0</board_isline></boards></data>",
         "board_cnt=2 tot_view=Y video_menu=N folders=[no=5 nm=여행 items=12 new=1 open=2 groupno=3 isline=1 "
         "| "
         "no=6 nm=Family]"},
        {"values after the last board_isline belong to no folder",
         u"<DATA><BOARDS><BOARD_NO>7</BOARD_NO><BOARD_ISLINE>1</BOARD_ISLINE><board_no>8</board_no></BOARDS>"
         u"</DATA>",
         "folders=[no=7 isline=1]"},
    };
    CheckFormat<CAlbumFolderListParser, CAlbumFolderListResult>(rows, std::size(rows), DumpAlbumFolders);
}

std::string DumpAlbumList(const CAlbumListResult& r)
{
    // Groups and photos are separate lists, and groups is dumped first, although the documents in
    // the table put the first board block ahead of the group block.
    return CDump()
        .Number("tot_num", r.tot_num)
        .Number("tot_page", r.tot_page)
        .Number("p_page", r.p_page)
        .Number("p_bo_num", r.p_bo_num)
        .Text("bo_title", r.bo_title)
        .Text("folder_auth", r.folder_auth)
        .Text("folder_str", r.folder_str)
        .Number("group_cnt", r.group_cnt)
        .List("groups", r.groups,
              [](const CAlbumGroupItem& g) {
                  return CDump()
                      .Text("no", g.group_no)
                      .Text("name", g.group_name)
                      .Text("auth", g.group_auth)
                      .Get();
              })
        .List("photos", r.photos,
              [](const CAlbumPhotoItem& p) {
                  return CDump()
                      .Text("board", p.board_no)
                      .Text("no", p.pph_no)
                      .Text("title", p.pph_title)
                      .Text("date", p.pph_date)
                      .Text("data", p.pph_data)
                      .Text("thumb", p.pph_thumbnail_url)
                      .Text("msg", p.pph_msg)
                      .Number("replies", p.reply_cnt)
                      .Get();
              })
        .Get();
}

TEST(AlbumListFormat, Answers)
{
    // A photo is completed by reply_cnt and a group by group_auth, not by the closing tags. Photo
    // 102 is appended with a count of 0. In the second row 201 and "a" are still pending when the
    // next block starts: 202 replaces the number, the title stays, and one photo comes out. In the
    // third row photo 301 is pending while group 4 is completed, and must still be there when
    // reply_cnt arrives.
    const FormatRow rows[] = {
        {"photos and groups",
         u"<data><tot_num>3</tot_num><tot_page>2</tot_page><p_page>1</p_page><p_bo_num>9</p_bo_num>"
         u"<board><board_no>5</board_no><pph_no>101</pph_no><pph_title>바다</pph_title><pph_date>2009.03.07</"
         u"pph_date>"
         u"<pph_data>d</pph_data><pph_thumbnail_url>http://p/t1.jpg</pph_thumbnail_url><pph_msg>m</pph_msg>"
         u"<reply_cnt>4</reply_cnt></board>"
         u"<board><pph_no>102</pph_no><reply_cnt>0</reply_cnt></board>"
         u"<bo_title>Album</bo_title><folder_auth>w</folder_auth><folder_str>s</folder_str><group_cnt>1</"
         u"group_cnt>"
         u"<group><group_no>1</group_no><group_name>G</group_name><group_auth>r</group_auth></group></data>",
         "tot_num=3 tot_page=2 p_page=1 p_bo_num=9 bo_title=Album folder_auth=w folder_str=s group_cnt=1 "
         "groups=[no=1 name=G auth=r] photos=[board=5 no=101 title=바다 date=2009.03.07 data=d "
         "thumb=http://p/t1.jpg "
         "msg=m replies=4 | no=102]"},
        {"a block without reply_cnt merges into the next one",
         u"<data><board><pph_no>201</pph_no><pph_title>a</pph_title></board>"
         u"<board><pph_no>202</pph_no><reply_cnt>2</reply_cnt></board></data>",
         "photos=[no=202 title=a replies=2]"},
        {"each commit clears only its own entry",
         u"<data><board><pph_no>301</pph_no></board><group><group_no>4</group_no><group_auth>a</group_auth></"
         u"group>"
         u"<board><reply_cnt>1</reply_cnt></board></data>",
         "groups=[no=4 auth=a] photos=[no=301 replies=1]"},
    };
    CheckFormat<CAlbumListParser, CAlbumListResult>(rows, std::size(rows), DumpAlbumList);
}

std::string DumpPhotoItem(const CPhotoItemResult& r)
{
    // The order of these calls is the order of the expected text, so openscrap_yn comes after the
    // comments. The first row also sends a board_no, which is not dumped; that row only shows that
    // it disturbs none of the dumped fields.
    return CDump()
        .Text("board_nm", r.board_nm)
        .Number("tot_page", r.tot_page)
        .Number("page_no", r.page_no)
        .Number("tot_coms", r.tot_coms)
        .Number("photoreplycnt", r.photoreplycnt)
        .Text("bo_title", r.bo_title)
        .Text("bo_more", r.bo_more)
        .Text("bo_msg", r.bo_msg)
        .Text("w_name", r.w_name)
        .Text("w_time", r.w_time)
        .Number("bo_n_no", r.bo_n_no)
        .Number("bo_p_no", r.bo_p_no)
        .Text("narration_flag", r.narration_flag)
        .Text("img_url", r.img_url)
        .Text("img_main", r.img_main)
        .Text("level_id", r.level_id)
        .Text("scrap_bopen", r.scrap_bopen)
        .Text("img_format", r.img_format)
        .Text("source_yn", r.source_yn)
        .Text("source_id", r.source_id)
        .Text("source_title", r.source_title)
        .Text("source_type", r.source_type)
        .List("comments", r.comments,
              [](const CPhotoCommentItem& c) {
                  // Dumped as a number, so a com_no that is not numeric disappears, whereas voice
                  // is text and a "0" in it is printed.
                  return CDump()
                      .Text("voice", c.voice_flag)
                      .Number("no", c.com_no)
                      .Text("msg", c.com_msg)
                      .Text("name", c.w_name)
                      .Text("id", c.w_id)
                      .Get();
              })
        .Text("openscrap_yn", r.openscrap_yn)
        .Get();
}

TEST(PhotoItemFormat, Answers)
{
    // The name w_name is used both for the photo and inside com. The first one in a document goes
    // to the record and the later ones to the comments; w_id completes a comment. There is no such
    // split for w_time: in the second row the photo has none, and the 201001010000 inside com is
    // expected in the record's own w_time. In the third row "abc" reads as 0 and the comment is
    // still appended, because w_id is present.
    const FormatRow rows[] = {
        {"every field, writers of the photo and of each comment",
         u"<data><board_nm>여행</board_nm><tot_page>2</tot_page><page_no>1</page_no><tot_coms>2</tot_coms>"
         u"<photoreplycnt>2</photoreplycnt><bo_title>T</bo_title><bo_more>M</bo_more><bo_msg>B</bo_msg>"
         u"<w_name>김작가</w_name><w_time>200903071530</w_time><bo_n_no>78</bo_n_no><bo_p_no>76</bo_p_no>"
         u"<narration_flag>n</narration_flag><img_url>http://p/77.jpg</img_url><img_main>m</img_main>"
         u"<level_id>l</level_id><scrap_bopen>s</scrap_bopen><img_format>jpg</img_format><source_yn>Y</"
         u"source_yn>"
         u"<source_id>si</source_id><source_title>st</source_title><source_type>ty</source_type>"
         u"<board_no>5</board_no>"
         u"<com><voice_flag>0</voice_flag><com_no>11</com_no><com_msg>멋져요</com_msg><w_name>이씨</w_name>"
         u"<w_id>lee</w_id></com>"
         u"<com><com_no>12</com_no><w_name>박씨</w_name><w_id>park</w_id></com>"
         u"<openscrap_yn>N</openscrap_yn></data>",
         "board_nm=여행 tot_page=2 page_no=1 tot_coms=2 photoreplycnt=2 bo_title=T bo_more=M bo_msg=B "
         "w_name=김작가 "
         "w_time=200903071530 bo_n_no=78 bo_p_no=76 narration_flag=n img_url=http://p/77.jpg img_main=m "
         "level_id=l "
         "scrap_bopen=s img_format=jpg source_yn=Y source_id=si source_title=st source_type=ty "
         "comments=[voice=0 no=11 msg=멋져요 name=이씨 id=lee | no=12 name=박씨 id=park] openscrap_yn=N"},
        {"a second answer names its own photo's writer first",
         u"<data><w_name>최</w_name><com><com_no>1</com_no><w_name>정</w_name><w_time>201001010000</w_time>"
         u"<w_id>j</w_id></com></data>",
         "w_name=최 w_time=201001010000 comments=[no=1 name=정 id=j]"},
        {"com_no is a number here", u"<data><com><com_no>abc</com_no><w_id>x</w_id></com></data>",
         "comments=[id=x]"},
    };
    CheckFormat<CPhotoItemParser, CPhotoItemResult>(rows, std::size(rows), DumpPhotoItem);
}

// Telling the photo's writer from a commenter takes state that lasts through one document.
// CheckFormat would not notice if it outlived the document, since it makes a parser per row. Here
// the parser is kept and the record is new each round, so a state that is not reset would send the
// second round's "writer" to the wrong place.
TEST(PhotoItemFormat, OneParserReadsTwoAnswersAlike)
{
    const char16_t* answer =
        u"<data><w_name>writer</w_name><com><w_name>commenter</w_name><w_id>c</w_id></com></data>";
    CPhotoItemParser parser;
    for (int round = 0; round < 2; ++round) {
        CPhotoItemResult record;
        ASSERT_TRUE(parser.SetText(answer));
        ASSERT_TRUE(parser.SetResult(&record));
        parser.Parse();
        EXPECT_EQ(CString(u"writer"), record.w_name) << round;
        // ASSERT and not EXPECT, because the next line reads entry 0 and must not run on an empty
        // list.
        ASSERT_EQ(1, record.comments.GetSize()) << round;
        EXPECT_EQ(CString(u"commenter"), record.comments[0].w_name) << round;
    }
}

std::string DumpPhotoReplies(const CPhotoReplyListResult& r)
{
    return CDump()
        .Number("tot_coms", r.tot_coms)
        .Number("tot_page", r.tot_page)
        .Number("photoreplycnt", r.photoreplycnt)
        .Number("p_page_cnt", r.p_page_cnt)
        .Number("p_page", r.p_page)
        .Number("p_coms", r.p_coms)
        .List("comments", r.comments,
              [](const CPhotoReplyItem& c) {
                  // Comment numbers are text in this format, unlike in the photo item answer, so
                  // "c1" is kept as it is and a parent of "0" is printed.
                  return CDump()
                      .Text("no", c.com_no)
                      .Text("parent", c.com_parent_no)
                      .Text("msg", c.com_msg)
                      .Text("id", c.w_id)
                      .Text("name", c.w_name)
                      .Text("voice", c.voice_flag)
                      .Text("time", c.w_time)
                      .Get();
              })
        .Get();
}

TEST(PhotoReplyListFormat, Answers)
{
    // A comment is appended when its w_time is read. The second comment has only com_no and
    // w_time, so its dump shows that parent, message, id, name and voice of the first were
    // cleared. The second row sends an explicit 0 and nothing else, and its empty dump means that
    // the earlier counts and both comments are gone. In the last row c3 never gets a w_time and is
    // lost.
    const FormatRow rows[] = {
        {"a page of two comments",
         u"<data><tot_coms>2</tot_coms><tot_page>1</tot_page><photoreplycnt>2</photoreplycnt>"
         u"<p_page_cnt>10</p_page_cnt><p_page>1</p_page><p_coms>2</p_coms>"
         u"<com><com_no>c1</com_no><com_parent_no>0</com_parent_no><com_msg>안녕</com_msg><w_id>a</w_id>"
         u"<w_name>A</w_name><voice_flag>0</voice_flag><w_time>200901010101</w_time></com>"
         u"<com><com_no>c2</com_no><w_time>t2</w_time></com></data>",
         "tot_coms=2 tot_page=1 photoreplycnt=2 p_page_cnt=10 p_page=1 p_coms=2 comments=[no=c1 parent=0 "
         "msg=안녕 "
         "id=a name=A voice=0 time=200901010101 | no=c2 time=t2]"},
        {"the next page's count is its own, not the last page's", u"<data><tot_coms>0</tot_coms></data>", ""},
        {"a comment without w_time is not appended", u"<data><com><com_no>c3</com_no></com></data>", ""},
    };
    CheckFormat<CPhotoReplyListParser, CPhotoReplyListResult>(rows, std::size(rows), DumpPhotoReplies);
}

std::string DumpPhotoPost(const CPhotoPostResult& r)
{
    // A success and an error share this record: item_seq is filled by one, the two texts by the
    // other, so a leftover of either kind would show in the next row's dump.
    return CDump()
        .Number("item_seq", r.item_seq)
        .Text("description", r.description)
        .Text("httpstatusdata", r.httpstatusdata)
        .Get();
}

TEST(PhotoPostFormat, Answers)
{
    // In the error row the root element is itself a field: its own text "E" is kept and must
    // survive the child elements that follow it. HttpStatusCode is not part of the dump, so 409
    // does not appear. Going from success to error and back checks clearing in both directions.
    const FormatRow rows[] = {
        {"the new item", u"<data><item_seq>9001</item_seq></data>", "item_seq=9001"},
        {"the service's error elements",
         u"<HttpStatusData>E<Description>용량 "
         u"초과</Description><HttpStatusCode>409</HttpStatusCode></HttpStatusData>",
         "description=용량 초과 httpstatusdata=E"},
        {"an error of an earlier post does not stay", u"<data><item_seq>9002</item_seq></data>",
         "item_seq=9002"},
    };
    CheckFormat<CPhotoPostParser, CPhotoPostResult>(rows, std::size(rows), DumpPhotoPost);
}

// Written without CheckFormat because this answer leaves nothing to dump. The list has to be
// filled by hand first, or an empty result would prove nothing.
TEST(DataOnlyFormat, OnlyClears)
{
    CEmptyResult record;
    record.entries.Add(CString(u"left by someone"));
    CDataOnlyParser parser;
    // An element named like the record's list is included to show that its text is not added as an
    // entry.
    ASSERT_TRUE(parser.SetText(u"<data><result>ok</result><entries>1</entries></data>"));
    ASSERT_TRUE(parser.SetResult(&record));
    // Unlike the table tests, this one checks what Parse returns: a document from which nothing is
    // stored must still count as finished.
    EXPECT_EQ(XML_PARSE_FINISHED, parser.Parse());
    EXPECT_EQ(0, record.entries.GetSize());
}

std::string DumpPhotoUpload(const CPhotoUploadResult& r)
{
    // An entry whose fields are all empty dumps as "attachments=[]", while a list without entries
    // dumps as nothing. The last row of the table depends on this difference.
    return CDump()
        .List("attachments", r.attachments,
              [](const CUploadAttachItem& a) {
                  return CDump()
                      .Text("file", a.filename)
                      .Text("ext", a.extension)
                      .Text("mime", a.mimetype)
                      .Text("nm", a.attachnm)
                      .Number("size", a.attachsize)
                      .Get();
              })
        .Get();
}

TEST(PhotoUploadFormat, Answers)
{
    // The documents start with "?>", the tail of an XML declaration, and must be read from there.
    // What comes after attachnm is kept and what comes before it is lost: b.jpg disappears while
    // the size 7 stays. Without any attachnm both c.jpg and 9 are lost, yet one empty entry is
    // still added, so the number of entries does not tell how many files have a name.
    const FormatRow rows[] = {
        {"attachnm first keeps all five",
         u"?><data><attach><attachnm>up_1.jpg</attachnm><filename>a.jpg</filename><extension>jpg</extension>"
         u"<mimetype>image/jpeg</mimetype><attachsize>2048</attachsize></attach></data>",
         "attachments=[file=a.jpg ext=jpg mime=image/jpeg nm=up_1.jpg size=2048]"},
        {"values before attachnm are lost",
         u"?><data><attach><filename>b.jpg</filename><attachnm>up_2.jpg</attachnm><attachsize>7</attachsize>"
         u"</attach></data>",
         "attachments=[nm=up_2.jpg size=7]"},
        {"an attach without attachnm adds an empty entry",
         u"?><data><attach><filename>c.jpg</filename><attachsize>9</attachsize></attach></data>",
         "attachments=[]"},
    };
    CheckFormat<CPhotoUploadParser, CPhotoUploadResult>(rows, std::size(rows), DumpPhotoUpload);
}

std::string DumpBlogImage(const CBlogImageResult& r)
{
    // The size is kept as text in this record, not as a number as in the photo upload, so a "0"
    // would be printed here.
    return CDump()
        .Text("errcode", r.errcode)
        .Text("attachname", r.attachname)
        .Text("attachsize", r.attachsize)
        .Get();
}

TEST(BlogImageResultFormat, Answers)
{
    // The error row follows the full one, so its dump also shows that x.jpg and 1234 do not stay
    // beside E12. The file's fields are found although they lie one level deeper, inside formdata.
    const FormatRow rows[] = {
        {"one file",
         u"?><result><errcode>0</errcode><formdata><attachname>x.jpg</attachname>"
         u"<attachsize>1234</attachsize></formdata></result>",
         "errcode=0 attachname=x.jpg attachsize=1234"},
        {"an error", u"?><result><errcode>E12</errcode></result>", "errcode=E12"},
    };
    CheckFormat<CBlogImageResultParser, CBlogImageResult>(rows, std::size(rows), DumpBlogImage);
}

std::string DumpBlogUpload(const CBlogImageUploadResult& r)
{
    return CDump()
        .Text("auth", r.auth)
        .Text("target_url", r.target_url)
        .List("attachments", r.attachments,
              [](const CBlogImageAttachItem& a) {
                  return CDump().Text("name", a.name).Text("size", a.size).Get();
              })
        .Get();
}

TEST(BlogImageUploadFormat, Answers)
{
    // Reading a name appends an entry with the size read before it; the digits in the element
    // names do not pair them. In the second row a.jpg is appended without a size, 10 waits and
    // goes to b.jpg, and 20 comes after the last name and is dropped. The next row starts without
    // it, since j.jpg has no size. Names are recognised up to attach_nm10, so k.jpg is not added.
    const FormatRow rows[] = {
        {"sizes before their names",
         u"?><response><auth>ok</auth><target_url>http://b/u</target_url><attach_size1>10</attach_size1>"
         u"<attach_nm1>a.jpg</attach_nm1><attach_size2>20</attach_size2><attach_nm2>b.jpg</attach_nm2></"
         u"response>",
         "auth=ok target_url=http://b/u attachments=[name=a.jpg size=10 | name=b.jpg size=20]"},
        {"a size after its name moves to the next entry",
         u"?><response><attach_nm1>a.jpg</attach_nm1><attach_size1>10</attach_size1><attach_nm2>b.jpg</"
         u"attach_nm2>"
         u"<attach_size2>20</attach_size2></response>",
         "attachments=[name=a.jpg | name=b.jpg size=10]"},
        {"the tenth name is read, an eleventh is not",
         u"?><response><attach_nm10>j.jpg</attach_nm10><attach_nm11>k.jpg</attach_nm11></response>",
         "attachments=[name=j.jpg]"},
    };
    CheckFormat<CBlogImageUploadParser, CBlogImageUploadResult>(rows, std::size(rows), DumpBlogUpload);
}

std::string DumpBoardAuth(const CBoardAuthResult& r)
{
    return CDump().Text("auth", r.auth).Text("board_no", r.board_no).Get();
}

TEST(BoardAuthFormat, Answers)
{
    // The last three rows fix how text is assigned around unknown elements. "x" and "z" belong to
    // wrap and are dropped, while auth inside it is read. "bold" belongs to b, so auth keeps "Y".
    // After the empty br, auth is still the open element, and the "Z" that follows replaces "Y"
    // instead of being joined to it as "YZ".
    const FormatRow rows[] = {
        {"allowed", u"<data><auth>Y</auth><board_no>55</board_no></data>", "auth=Y board_no=55"},
        {"refused", u"<data><auth>N</auth></data>", "auth=N"},
        // Text of an element outside the table is dropped; known elements inside it are read.
        {"known inside unknown", u"<data><wrap>x<auth>Y</auth>z</wrap><board_no>1</board_no></data>",
         "auth=Y board_no=1"},
        {"unknown inside known", u"<data><auth>Y<b>bold</b></auth></data>", "auth=Y"},
        {"an empty unknown element closes nothing", u"<data><auth>Y<br/>Z</auth></data>", "auth=Z"},
    };
    CheckFormat<CBoardAuthParser, CBoardAuthResult>(rows, std::size(rows), DumpBoardAuth);
}

std::string DumpFourStrings(const CFourStringResult& r)
{
    // The record has no field names of its own for these values, so the dump uses positions, and
    // the table below fixes which element goes to which position.
    return CDump().Text("1", r.text1).Text("2", r.text2).Text("3", r.text3).Text("4", r.text4).Get();
}

TEST(MobileAuthFormat, Answers)
{
    // Positions 1 to 4 are id, carrier, name and email. The second row sends only the first, so
    // the other three must come out empty and not keep the values of member01.
    const FormatRow rows[] = {
        {"the member",
         u"<data><id>member01</id><carrier>SKT</carrier><name>홍길동</name><email>a@b.c</email></data>",
         "1=member01 2=SKT 3=홍길동 4=a@b.c"},
        {"only an id", u"<data><id>m2</id></data>", "1=m2"},
    };
    CheckFormat<CMobileAuthParser, CFourStringResult>(rows, std::size(rows), DumpFourStrings);
}

} // namespace
