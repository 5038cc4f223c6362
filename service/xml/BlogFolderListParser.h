// CBlogFolderListParser: the folders of a blog menu into CBlogFolderListResult; each "smenu" end
// appends a folder.
#pragma once

#include "service/xml/BlogFolderRecord.h"
#include "service/xml/XmlResponseParser.h"

class CBlogFolderListParser : public CXmlResponseParser
{
public:
    CBlogFolderListParser();

private:
    CBlogFolderRecord m_folder;
};
