// CAlbumListRequest (ids 124 and 125): one page of album photos, of one folder or of all.
// Places: 1 owner id, 2 folder number (empty: all folders), 3 page as text (empty: none;
// SetParam3Number writes 0 as empty).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/AlbumListResult.h"

class CAlbumListRequest : public CApiRequest
{
public:
    static constexpr int kIdAll = 124;
    static constexpr int kIdFolder = 125;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CAlbumListResult& GetList() { return m_result; }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_page;
    CAlbumListResult m_result;
};
