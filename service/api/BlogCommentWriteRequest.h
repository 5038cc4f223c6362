// CBlogCommentWriteRequest (id 145): writes a comment under a blog post.
// Places: 1 owner id, 2 PostWriterId, 3 ParentCommentSeq, 4 SecretYn, 5 Comment, 6 post number,
// 7 TexticonYn, 8 AnonymousName, 9 AnonymousPasswd, 10 AnonymousHomepage.
#pragma once

#include "service/api/ApiRequest.h"
#include "service/xml/BlogWriteResult.h"

class CBlogCommentWriteRequest : public CApiRequest
{
public:
    static constexpr int kId = 145;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogWriteResult& GetWriteResult() { return m_result; }

    // A null text stores an empty one where not told otherwise.
    bool SetParentNo(const WCHAR* parent) { return SetTextOrEmpty(3, parent); }
    bool SetSecretYn(const WCHAR* secret) { return SetTextOrEmpty(4, secret); }
    bool SetText(const WCHAR* text) { return SetTextOrEmpty(5, text); }
    bool SetPostNo(const WCHAR* post) { return SetTextOrEmpty(6, post); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 11 ? &m_result : nullptr; }

private:
    CString m_ownerId;
    CString m_postWriterId;
    CString m_parentCommentSeq;
    CString m_secretYn;
    CString m_comment;
    CString m_post;
    CString m_texticonYn;
    CString m_anonymousName;
    CString m_anonymousPasswd;
    CString m_anonymousHomepage;
    CBlogWriteResult m_result;
};
