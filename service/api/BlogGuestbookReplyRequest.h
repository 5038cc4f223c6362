// CBlogGuestbookReplyRequest (id 150): writes a reply to an entry of a blog's guestbook.
// Places: 1 owner id, 2 VisitbookWriterId, 3 ListNo, 4 SecretYn, 5 Content, 6 not used,
// 7 guestbook number, 8 entry number (the screens give the same value as ListNo).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogWriteResult.h"

class CBlogGuestbookReplyRequest : public CApiRequest
{
public:
    static constexpr int kId = 150;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogWriteResult& GetWriteResult() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetWriterId(const WCHAR* id) { return SetTextOrEmpty(2, id); }
    bool SetListNo(const WCHAR* entry) { return SetTextOrEmpty(3, entry); }
    // A null secret keeps the one set before.
    bool SetSecretYn(const WCHAR* secret) { return SetTextIfGiven(4, secret); }
    bool SetText(const WCHAR* text) { return SetTextOrEmpty(5, text); }
    // A null guestbook keeps the one set before.
    bool SetGuestbookNo(const WCHAR* guestbook) { return SetTextIfGiven(7, guestbook); }
    // A null entry keeps the one set before.
    bool SetEntryNo(const WCHAR* entry) { return SetTextIfGiven(8, entry); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 9 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_writerId;
    CString m_listNo;
    CString m_secretYn;
    CString m_content;
    CString m_unused;
    CString m_guestbook;
    CString m_entry;
    CBlogWriteResult m_result;
};
