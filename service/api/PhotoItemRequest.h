// CPhotoItemRequest (ids 127 and 128): one album photo with its comments.
// Places: 1 owner id, 2 folder number (may be empty), 3 photo number.
#pragma once

#include "service/api/FolderItemRequest.h"
#include "service/xml/PhotoItemResult.h"

class CPhotoItemRequest : public CFolderItemRequest
{
public:
    static constexpr int kIdFolder = 127;
    static constexpr int kIdNoFolder = 128;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CPhotoItemResult& GetPhoto() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_photo;
    CPhotoItemResult m_result;
};
