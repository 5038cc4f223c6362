// CAlbumFolderListParser: the photo album folders into CAlbumFolderListResult. A folder is
// appended at the end of its board_isline.
#pragma once

#include "service/xml/AlbumFolderListItem.h"
#include "service/xml/XmlResponseParser.h"

class CAlbumFolderListParser : public CXmlResponseParser
{
public:
    CAlbumFolderListParser();

private:
    CAlbumFolderListItem m_folder;
};
