// CPhotoReplyDeleteRequest (id 132): deletes a comment of an album photo; only the status is read.
// Places: 1 owner id, 2 folder number, 3 photo number, 4 comment number.
#pragma once

#include "service/api/ItemCommentDeleteRequest.h"
#include "service/xml/EmptyResult.h"

class CPhotoReplyDeleteRequest : public CItemCommentDeleteRequest
{
public:
    static constexpr int kId = 132;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 5 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_photo;
    CString m_comment;
    CEmptyResult m_result;
};
