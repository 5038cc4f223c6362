// CAlbumListParser: a page of album photos into CAlbumListResult. A photo is appended at the
// end of its reply_cnt, a group at the end of its group_auth; each commit clears only its own
// entry.
#pragma once

#include "service/xml/AlbumGroupItem.h"
#include "service/xml/AlbumPhotoItem.h"
#include "service/xml/XmlResponseParser.h"

class CAlbumListParser : public CXmlResponseParser
{
public:
    CAlbumListParser();

private:
    CAlbumPhotoItem m_photo;
    CAlbumGroupItem m_group;
};
