/*
 * Posts the pictures in the file list as one multipart body and reads the answer into one of two
 * records. The number of files steers the whole exchange: HasSeveralFiles picks the path and
 * request id in Build, the parser in OnResponse and the record in GetResult. The list therefore
 * has to stay the same from Build until the answer has been read.
 */
#include "service/api/BlogImageUploadRequest.h"

#include "service/api/Multipart.h"
#include "service/api/UploadAnswer.h"
#include "service/http/RequestEncoding.h"
#include "service/http/ServiceHosts.h"
#include "service/xml/BlogImageResultParser.h"
#include "service/xml/BlogImageUploadParser.h"

bool CBlogImageUploadRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    const bool several = HasSeveralFiles();
    const CString blogId = EncodePathValue(m_blogId);
    const CString path = several ? CString(u"upload.xfs?id=") + blogId + u"&category=ovwidget&ftype=image"
                                 : CString(u"upload_mo.xfs?ftype=image&id=") + blogId;
    CHttpBodyParts body;
    BuildMultipartBody(body);
    // The id is set for each message because one class serves two calls: one file gives 173, three
    // files give 174.
    SetRequestId(several ? kIdSeveralFiles : kIdOneFile);
    message->Reset();
    message->SetHost(GetServiceHostSettings().blogUploadHost.GetString());
    message->SetPath(path.GetString());
    message->SetMethod(HTTP_POST);
    // The boundary named here must be the one BuildMultipartBody puts between the parts, or the
    // host cannot split the body.
    message->SetContentType((CString(u"multipart/form-data; boundary=") + kBoundary).GetString());
    message->SetAccept(u"image/jpeg, */*");
    message->SetBodyParts(std::move(body));
    message->SetAuthHeader(GetAuthToken().GetString());
    return true;
}

int CBlogImageUploadRequest::OnResponse(CHttpResponse* response)
{
    // Both records: the one this answer does not fill must not show the previous upload.
    m_oneFile.Clear();
    m_severalFiles.Clear();
    if (response == nullptr) {
        return 0;
    }
    if (CheckResponse(*response) != 0) {
        // With the list empty, GetResult returns the one-file record, which was cleared above.
        m_files.RemoveAll();
        return 1;
    }
    if (HasSeveralFiles()) {
        CBlogImageUploadParser parser;
        ReadUploadAnswer(*response, parser, m_severalFiles);
    } else {
        CBlogImageResultParser parser;
        ReadUploadAnswer(*response, parser, m_oneFile);
    }
    return 1;
}

CApiRecord* CBlogImageUploadRequest::GetResult()
{
    // The cast gives both branches a common type, since pointers to the two record classes do not
    // convert to each other.
    return HasSeveralFiles() ? static_cast<CApiRecord*>(&m_severalFiles) : &m_oneFile;
}

bool CBlogImageUploadRequest::AddFiles(const CSimpleArray<CString>& paths)
{
    for (int i = 0; i < paths.GetSize(); ++i) {
        m_files.Add(paths[i]);
    }
    return true;
}

int CBlogImageUploadRequest::BuildMultipartBody(CHttpBodyParts& body) const
{
    // The leading :: reaches the free function; without it the name would find this member.
    body = ::BuildMultipartBody(m_files, kBoundary, kPartName);
    return body.GetLength();
}

CApiRecord* CBlogImageUploadRequest::GetRecordPlace(int place)
{
    switch (place) {
    case 4:
        return &m_oneFile;
    case 8:
        return &m_severalFiles;
    default:
        return nullptr;
    }
}
