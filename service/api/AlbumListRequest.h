// CAlbumListRequest (ids 124 and 125): one page of album photos, of one folder or of all.
// Places: 1 owner id, 2 folder number (empty: all folders), 3 page as text (empty: none;
// SetPageNumber writes 0 as empty).
#pragma once

#include "service/api/FolderRequest.h"
#include "service/xml/AlbumListResult.h"

class CAlbumListRequest : public CFolderRequest
{
public:
    static constexpr int kIdAll = 124;
    static constexpr int kIdFolder = 125;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetRecordLimit() const override { return kPageRecordLimit; }
    CAlbumListResult& GetList() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetPage(const WCHAR* page) { return SetTextOrEmpty(3, page); }
    // The page as its decimal text; 0 stores an empty page.
    bool SetPageNumber(int page) { return SetNumberText(3, page); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 4 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_folder;
    CString m_page;
    CAlbumListResult m_result;
};
