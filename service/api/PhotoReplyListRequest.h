// CPhotoReplyListRequest (id 130): one page of a photo's comments.
// Places: 1 owner id, 2 photo number, 3 page as text (empty: none).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/PhotoReplyListResult.h"

class CPhotoReplyListRequest : public CApiRequest
{
public:
    static constexpr int kId = 130;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CPhotoReplyListResult& GetList() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetPhotoNo(const WCHAR* photo) { return SetTextOrEmpty(2, photo); }
    bool SetPage(const WCHAR* page) { return SetTextOrEmpty(3, page); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_photo;
    CString m_page;
    CPhotoReplyListResult m_result;
};
