/*
 * Fills a thumbnail page from two working records, one for the group and one for the picture, each
 * appended to its own list when its element ends.
 */
#include "service/xml/BlogThumbnailParser.h"

#include "service/xml/BlogThumbnailResult.h"

CBlogThumbnailParser::CBlogThumbnailParser()
{
    using R = CBlogThumbnailResult;
    using G = CBlogThumbGroupItem;
    using P = CBlogPhotoItem;
    // Separate entries let a picture be appended while a group is still being filled.
    const int image = AddEntry(&m_image);
    const int group = AddEntry(&m_group);
    AddContainer("list");
    AddText("totalcount", &R::totalcount);
    AddText("totalpages", &R::totalpages);
    AddContainer("group");
    AddText("name", &G::name, group);
    AddNumber("lmenu_seq", &G::lmenu_seq, group);
    AddContainer("images");
    AddText("count", &G::count, group);
    AddContainer("image");
    AddText("post_title", &P::post_title, image);
    AddText("post_date", &P::post_date, image);
    AddText("original_url", &P::original_url, image);
    AddText("thumbnail_url", &P::thumbnail_url, image);
    AddText("home_id", &P::home_id, image);
    AddText("post_seq", &P::post_seq, image);
    AddCommit("group", [this, group] { AppendEntry<G>(group, Slot<R>(kResult).groups); });
    // The picture record has no field for its group, so that link is not kept.
    AddCommit("image", [this, image] { AppendEntry<P>(image, Slot<R>(kResult).images); });
}
