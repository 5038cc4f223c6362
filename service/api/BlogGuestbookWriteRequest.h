// CBlogGuestbookWriteRequest (id 148): writes an entry into a blog's guestbook.
// Places: 1 owner id, 2 guestbook number, 3 Content, 4 SecretYn, 5 TexticonYn, 6 AnonymousName,
// 7 AnonymousPasswd, 8 AnonymousHomepage.
#pragma once

#include "service/api/BlogGuestbookYearRequest.h"
#include "service/xml/BlogWriteResult.h"

class CBlogGuestbookWriteRequest : public CBlogGuestbookYearRequest
{
public:
    static constexpr int kId = 148;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogWriteResult& GetWriteResult() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetText(const WCHAR* text) { return SetTextOrEmpty(3, text); }
    // A null secret keeps the one set before.
    bool SetSecretYn(const WCHAR* secret) { return SetTextIfGiven(4, secret); }
    bool SetTexticonYn(const WCHAR* value) { return SetTextOrEmpty(5, value); }
    bool SetAnonymousName(const WCHAR* name) { return SetTextOrEmpty(6, name); }
    bool SetAnonymousPassword(const WCHAR* password) { return SetTextOrEmpty(7, password); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 9 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_guestbook;
    CString m_content;
    CString m_secretYn;
    CString m_texticonYn;
    CString m_anonymousName;
    CString m_anonymousPasswd;
    CString m_anonymousHomepage;
    CBlogWriteResult m_result;
};
