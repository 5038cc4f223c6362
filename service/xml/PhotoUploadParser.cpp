/*
 * Gathers each stored picture's data in m_attach and appends it to the result's attachments when
 * its attach element ends.
 */
#include "service/xml/PhotoUploadParser.h"

#include "service/xml/PhotoUploadResult.h"

CPhotoUploadParser::CPhotoUploadParser()
{
    using R = CPhotoUploadResult;
    using A = CUploadAttachItem;
    DropUnknownText();
    const int attach = AddEntry(&m_attach);
    AddContainer("data");
    AddContainer("attach");
    AddText("filename", &A::filename, attach);
    AddText("extension", &A::extension, attach);
    AddText("mimetype", &A::mimetype, attach);
    AddText("attachnm", &A::attachnm, attach);
    AddNumber("attachsize", &A::attachsize, attach);
    AddCommit("attach", [this, attach] { AppendEntry<A>(attach, Slot<R>(kResult).attachments); });
}

void CPhotoUploadParser::OnEndElement(LPCSTR name)
{
    if (GetResult() != nullptr && m_attach.attachnm.IsEmpty()) {
        m_attach.Clear();
    }
    // Runs after the check above, so the value ending now is stored into the cleared entry:
    // attachnm survives its own end tag, and from then on the entry is left alone.
    CXmlResponseParser::OnEndElement(name);
}
