// CAlbumFolderListRequest (id 123): the photo album folders of a home page.
// Place 1: the owner id.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/AlbumFolderListResult.h"

class CAlbumFolderListRequest : public CApiRequest
{
public:
    static constexpr int kId = 123;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CAlbumFolderListResult& GetFolders() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 2 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CAlbumFolderListResult m_result;
};
