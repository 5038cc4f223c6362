// CPhotoUploadParser: the photo upload host's answer into CPhotoUploadResult.
//
// At every end tag the entry is first cleared while its attachnm is still empty, so only values
// that end after attachnm within an attach survive; the end of attach appends the entry.
#pragma once

#include "service/xml/UploadAttachItem.h"
#include "service/xml/XmlResponseParser.h"

class CPhotoUploadParser : public CXmlResponseParser
{
public:
    CPhotoUploadParser();

protected:
    void OnEndElement(LPCSTR name) override;

private:
    CUploadAttachItem m_attach;
};
