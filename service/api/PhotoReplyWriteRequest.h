// CPhotoReplyWriteRequest (id 131): a comment on an album photo; only the status is read.
// Places: 1 owner id, 2 folder number, 3 photo number, 4 the comment's text, 5 parent comment
// number.
#pragma once

#include "service/api/FolderItemRequest.h"
#include "service/xml/EmptyResult.h"

class CPhotoReplyWriteRequest : public CFolderItemRequest
{
public:
    static constexpr int kId = 131;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetText(const WCHAR* text) { return SetTextOrEmpty(4, text); }
    bool SetParentNo(const WCHAR* parent) { return SetTextOrEmpty(5, parent); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 6 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_photo;
    CString m_content;
    CString m_parent;
    CEmptyResult m_result;
};
