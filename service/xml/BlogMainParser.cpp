/*
 * Turns the main page into one result with four lists. Start tags set m_section; plain rows write
 * to a fixed field, while routed rows ask m_section, when their text arrives, which field to use.
 * Values of a picture, post, comment or menu gather in a working member until the end of its
 * element appends it to the matching list. Both kinds of row write to the same working members, so
 * a committed entry contains the values of both.
 */
#include "service/xml/BlogMainParser.h"

#include "service/xml/BlogMainResult.h"

namespace {

// Pairs an element name with the section that its start tag opens.
struct SectionElement
{
    const char* name;
    CBlogMainParser::Section section;
};

// Used twice: the constructor registers each name as a container, and OnStartElement searches the
// table for the section. A new section needs a row here and a case in each routed element that it
// gives a meaning to.
const SectionElement kSections[] = {
    {"profile", CBlogMainParser::Section::Profile},
    {"yard_index", CBlogMainParser::Section::HomeIndex},
    {"recent_images", CBlogMainParser::Section::RecentImages},
    {"recent_posts", CBlogMainParser::Section::RecentPosts},
    {"recent_comments", CBlogMainParser::Section::RecentComments},
    {"lmenus", CBlogMainParser::Section::Menus},
};

} // namespace

// Registers everything up front; the lambdas run later, during parsing, and reach the members
// through the captured this. They are bound to this object, so the parser must stay in place while
// its rows are in use.
CBlogMainParser::CBlogMainParser()
{
    DropUnknownText();
    using R = CBlogMainResult;
    using S = Section;
    // Each index stands for the working member whose address is given. Plain rows pass the index,
    // while the routed rows below return fields of the same members directly.
    const int image = AddEntry(&m_image);
    const int post = AddEntry(&m_post);
    const int comment = AddEntry(&m_comment);
    const int menu = AddEntry(&m_menu);

    for (const SectionElement& element : kSections) {
        AddContainer(element.name);
    }

    // In the profile this is the owner's image, and among the recent pictures it belongs to the
    // current picture. In "yard_index", which no case names, the target is null, so an "image"
    // there cannot overwrite the profile's.
    AddRouted("image", [this](S section) -> CString* {
        switch (section) {
        case S::Profile:
            return &Result().image;
        case S::RecentImages:
            return &m_image.image;
        default:
            return nullptr;
        }
    });
    // Recent posts have no case, so a "content" inside one is dropped and does not end up in the
    // profile or in a comment.
    AddRouted("content", [this](S section) -> CString* {
        switch (section) {
        case S::Profile:
            return &Result().content;
        case S::RecentComments:
            return &m_comment.content;
        default:
            return nullptr;
        }
    });
    // Four kinds of entry use this name, which is why the plain menu rows further down have no
    // "lmenu_seq" row.
    AddRouted("lmenu_seq", [this](S section) -> CString* {
        switch (section) {
        case S::RecentImages:
            return &m_image.lmenu_seq;
        case S::RecentPosts:
            return &m_post.lmenu_seq;
        case S::RecentComments:
            return &m_comment.lmenu_seq;
        case S::Menus:
            return &m_menu.lmenu_seq;
        default:
            return nullptr;
        }
    });
    // Menus have no case here, unlike "lmenu_seq": the menu record has no field for it.
    AddRouted("smenu_seq", [this](S section) -> CString* {
        switch (section) {
        case S::RecentImages:
            return &m_image.smenu_seq;
        case S::RecentPosts:
            return &m_post.smenu_seq;
        case S::RecentComments:
            return &m_comment.smenu_seq;
        default:
            return nullptr;
        }
    });
    AddRouted("post_seq", [this](S section) -> CString* {
        switch (section) {
        case S::RecentImages:
            return &m_image.post_seq;
        case S::RecentPosts:
            return &m_post.post_seq;
        case S::RecentComments:
            return &m_comment.post_seq;
        default:
            return nullptr;
        }
    });
    AddRouted("title", [this](S section) -> CString* {
        switch (section) {
        case S::RecentImages:
            return &m_image.title;
        case S::RecentPosts:
            return &m_post.title;
        default:
            return nullptr;
        }
    });
    AddRouted("id", [this](S section) -> CString* {
        return section == S::RecentComments ? &m_comment.id : &m_post.id;
    });

    AddContainer("list");
    // From here on the target is fixed at registration, so the current section has no influence on
    // these elements.
    AddText("yard_title", &R::yard_title);
    AddText("yard_domain", &R::yard_domain);
    AddText("name", &R::name);
    AddText("gendercd", &R::gendercd);
    AddText("bloodcd", &R::bloodcd);
    AddText("email", &R::email);
    AddText("hphone", &R::hphone);
    AddText("wphone", &R::wphone);
    AddText("hcellphone", &R::hcellphone);
    AddText("postcode", &R::postcode);
    AddText("haddress", &R::haddress);
    AddText("haddress2", &R::haddress2);
    AddText("bopensearch", &R::bopensearch);
    AddText("birth", &R::birth);
    AddText("firstlogin", &R::firstlogin);
    AddText("lastlogin", &R::lastlogin);
    AddText("blood", &R::blood);
    AddText("hmyd_open", &R::hmyd_open);
    AddText("hmyd_id", &R::hmyd_id);
    AddText("nickname", &R::nickname);
    AddNumber("blunar", &R::blunar);
    AddNumber("cate_cd", &R::cate_cd);
    AddText("todayis", &R::todayis);
    AddText("intro", &R::intro);
    AddText("photoview_use_yn", &R::photoview_use_yn);
    AddNumber("total_visitor_cnt", &R::total_visitor_cnt);
    AddNumber("new_visitor_cnt", &R::new_visitor_cnt);

    using I = CBlogRecentImageItem;
    AddContainer("postimg");
    // Only the picture values whose names are unambiguous are listed; image, title and the
    // sequence values come through the routed rows.
    AddText("file_link", &I::file_link, image);
    AddText("file_nm", &I::file_nm, image);
    AddText("fid", &I::fid, image);
    AddText("file_type", &I::file_type, image);

    using P = CBlogRecentPostItem;
    AddContainer("post");
    AddText("comment_cnt", &P::comment_cnt, post);
    AddText("write_cnt", &P::write_cnt, post);

    using C = CBlogRecentCommentItem;
    AddContainer("comment");
    AddText("write_dt", &C::write_dt, comment);

    using M = CBlogMainMenuItem;
    AddContainer("lmenu");
    AddText("menu_nm", &M::menu_nm, menu);
    AddText("general_fid", &M::general_fid, menu);
    AddText("general_fnm", &M::general_fnm, menu);
    AddText("focus_fid", &M::focus_fid, menu);
    AddText("focus_fnm", &M::focus_fnm, menu);
    AddText("require_type", &M::require_type, menu);
    AddText("totalview_yn", &M::totalview_yn, menu);
    AddText("board_cat_seq", &M::board_cat_seq, menu);
    AddText("smenu_cnt", &M::smenu_cnt, menu);
    AddText("menu_order", &M::menu_order, menu);

    // The commits hang on the single item's element, not on the section around it: three "postimg"
    // elements inside "recent_images" give three pictures. They go by element name alone and do
    // not look at m_section.
    AddCommit("postimg", [this, image] { AppendEntry<I>(image, Result().recent_images); });
    AddCommit("post", [this, post] { AppendEntry<P>(post, Result().recent_posts); });
    AddCommit("comment", [this, comment] { AppendEntry<C>(comment, Result().recent_comments); });
    AddCommit("lmenu", [this, menu] { AppendEntry<M>(menu, Result().menus); });
}

// Searches the table for the started element and changes the section on a match; with any other
// name the section stays as it is. After "recent_posts", a nested "post" matches nothing, so its
// "title" is still routed to the post.
void CBlogMainParser::OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count)
{
    for (const SectionElement& element : kSections) {
        if (IsName(name, element.name)) {
            m_section = element.section;
            break;
        }
    }
    // Called for every element, section or not, so the base class still does its own start
    // handling; by then m_section is already up to date.
    CXmlResponseParser::OnStartElement(name, attributes, count);
}

// Wraps the chooser in a row that calls it afresh for each text, so one registration can serve
// several sections.
void CBlogMainParser::AddRouted(const char* name, std::function<CString*(Section)> target)
{
    // The function is moved into the row because it has to outlive this call. m_section is read
    // through this when the text arrives; capturing its value here would freeze it at None.
    AddRow(name, [this, target = std::move(target)](const CString& text) {
        // A null target means the name has no field in this section, and the text is left unused.
        if (CString* field = target(m_section)) {
            *field = text;
        }
    });
}

// Looks the record up on each call and keeps no reference, so the rows write to whichever result
// is in the slot at that moment.
CBlogMainResult& CBlogMainParser::Result() const
{
    return Slot<CBlogMainResult>(kResult);
}
