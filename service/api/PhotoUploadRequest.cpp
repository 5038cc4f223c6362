/*
 * Uploads the listed picture files in one POST to a host of its own. Build fills the message field
 * by field, and OnResponse either reads the answer into m_result or empties the file list.
 */
#include "service/api/PhotoUploadRequest.h"

#include "service/api/Multipart.h"
#include "service/api/UploadAnswer.h"
#include "service/http/ServiceHosts.h"
#include "service/xml/PhotoUploadParser.h"

bool CPhotoUploadRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    CHttpBodyParts body;
    BuildMultipartBody(body);
    SetRequestId(kId);
    // Clears the message before the fields are set, so nothing from an earlier request goes out
    // with this one.
    message->Reset();
    message->SetHost(GetServiceHostSettings().photoUploadHost.GetString());
    message->SetPath(u"common/E2/Mobile/upload_photo_tool_OvPhone.asp");
    message->SetMethod(HTTP_POST);
    message->SetContentType((CString(u"multipart/form-data; boundary=") + kBoundary).GetString());
    message->SetAccept(u"image/jpeg, */*");
    message->SetBodyParts(std::move(body));
    message->SetAuthHeader(GetAuthToken().GetString());
    return true;
}

int CPhotoUploadRequest::OnResponse(CHttpResponse* response)
{
    // Cleared before any test, so a failed upload does not show the result of an earlier one.
    m_result.Clear();
    if (response == nullptr) {
        return 0;
    }
    if (CheckResponse(*response) != 0) {
        // After an accepted answer the list stays, and another Build would send the same files
        // again unless RemoveFiles is called first.
        m_files.RemoveAll();
        return 1;
    }
    CPhotoUploadParser parser;
    ReadUploadAnswer(*response, parser, m_result);
    return 1;
}

bool CPhotoUploadRequest::AddFile(const WCHAR* path)
{
    if (path == nullptr) {
        return false;
    }
    m_files.Add(CString(path));
    return true;
}

int CPhotoUploadRequest::BuildMultipartBody(CHttpBodyParts& body) const
{
    // The leading :: is needed because this member hides the free function of the same name.
    body = ::BuildMultipartBody(m_files, kBoundary, kPartName);
    return body.GetLength();
}
