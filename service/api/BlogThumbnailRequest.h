// CBlogThumbnailRequest (id 138): one page of a blog's picture thumbnails.
// Places: 1 owner id, 2 menu number, 3 not used, 4 page number, 5 pictures per page, 6 show-all
// value (sent empty when never set).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogThumbnailResult.h"

class CBlogThumbnailRequest : public CApiRequest
{
public:
    static constexpr int kId = 138;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogThumbnailResult& GetThumbnails() { return m_result; }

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
