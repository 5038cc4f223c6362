// CDiaryFolderListParser: a home page's diary folders into CDiaryFolderListResult. A folder is
// appended at the end of its "secret_folder" element, so a "folder_bopen" after it fills the
// next folder.
#pragma once

#include "service/xml/DiaryFolderListItem.h"
#include "service/xml/XmlResponseParser.h"

class CDiaryFolderListParser : public CXmlResponseParser
{
public:
    CDiaryFolderListParser();

private:
    CDiaryFolderListItem m_folder;
};
