// CPhotoPostRequest (id 126): posts an uploaded picture into an album folder.
// Places: 1 owner id, 2 folder number, 3 title, 4 description, 5 the uploaded picture's name,
// 6 its size, 7 disclosure value; all texts.
#pragma once

#include "service/api/FolderRequest.h"
#include "service/xml/PhotoPostResult.h"

class CPhotoPostRequest : public CFolderRequest
{
public:
    static constexpr int kId = 126;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    CPhotoPostResult& GetPost() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetTitle(const WCHAR* title) { return SetTextOrEmpty(3, title); }
    bool SetDescription(const WCHAR* description) { return SetTextOrEmpty(4, description); }
    bool SetAttachName(const WCHAR* name) { return SetTextOrEmpty(5, name); }
    bool SetAttachSize(const WCHAR* size) { return SetTextOrEmpty(6, size); }
    bool SetOpenScope(const WCHAR* scope) { return SetTextOrEmpty(7, scope); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 8 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_title;
    CString m_content;
    CString m_attachName;
    CString m_attachSize;
    CString m_open;
    CPhotoPostResult m_result;
};
