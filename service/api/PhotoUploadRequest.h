// CPhotoUploadRequest (id 172): posts pictures of the member's album to the photo upload host as
// one multipart/form-data body (boundary "ORIVO_IMG_BOUNDARY", parts named "file").
// Places: 1 to 3 the paths of the files, 4 the result.
//
// The host answers in the ANSI code page; a 200 answer is read from the end of its XML
// declaration on, and an answer without one leaves the result empty. Any other status empties
// the file list.
#pragma once

#include "platform/SimpleArray.h"
#include "service/api/ApiRequest.h"
#include "service/xml/PhotoUploadResult.h"

class CPhotoUploadRequest : public CApiRequest
{
public:
    static constexpr int kId = 172;
    static constexpr const WCHAR* kBoundary = u"ORIVO_IMG_BOUNDARY";
    static constexpr const WCHAR* kPartName = u"file";

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CPhotoUploadResult& GetUpload() { return m_result; }

    // Appends the full phone path of a picture; false for null.
    bool AddFile(const WCHAR* path);
    // Forgets the files added so far (a new upload sends only its own).
    void RemoveFiles() { m_files.RemoveAll(); }
    const CSimpleArray<CString>& GetFiles() const { return m_files; }
    // The body of all files, which names them and reads them as it is sent; returns its length.
    int BuildMultipartBody(CHttpBodyParts& body) const;

protected:
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CSimpleArray<CString> m_files;
    CPhotoUploadResult m_result;
};
