// CBlogThumbnailRequest (id 138): one page of a blog's picture thumbnails.
// Places: 1 owner id, 2 menu number, 3 not used, 4 page number, 5 pictures per page, 6 show-all
// value (sent empty when never set).
#pragma once

#include "service/api/BlogMenuRequest.h"
#include "service/xml/BlogThumbnailResult.h"

class CBlogThumbnailRequest : public CBlogMenuRequest
{
public:
    static constexpr int kId = 138;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogThumbnailResult& GetThumbnails() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetPage(const WCHAR* page) { return SetTextOrEmpty(4, page); }
    // The page as its decimal text; 0 stores an empty page.
    bool SetPageNumber(int page) { return SetNumberText(4, page); }
    bool SetPerPage(const WCHAR* count) { return SetTextOrEmpty(5, count); }
    bool SetShowAll(const WCHAR* value) { return SetTextOrEmpty(6, value); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 7 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_menu;
    CString m_unused;
    CString m_page;
    CString m_perPage;
    CString m_showAll;
    CBlogThumbnailResult m_result;
};
