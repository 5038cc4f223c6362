// CBlogPostWriteRequest (id 141): writes a post into the member's blog.
//
// Places: 1 attachment count (a number), 2 owner id, 3 LmenuSeq, 4 SmenuSeq, 5 Title, 6 Content,
// 7 NoticeYn, 8 SecretYn, 9 ScrapAuth, 10 SearchYn, 11 CommentAuth ("4" through
// SetCommentAuth), 12 ScrapYn, 13 Bopen, 14 DiaryDate, 15 DiaryWeather, 16 DiaryFeel,
// 17 Tag; then the attachment names and sizes (each list takes three places) and the result at
// place 24.
//
// Each attachment setter replaces its list with the pictures of the new write and sets the
// count to the list's length, so a repeated write never sends the pictures of the one before.
// The body names the first `count` entries of both lists; an entry missing from the shorter
// list is sent empty.
#pragma once

#include "platform/SimpleArray.h"
#include "service/api/ApiRequest.h"
#include "service/xml/BlogWriteResult.h"

class CBlogPostWriteRequest : public CApiRequest
{
public:
    static constexpr int kId = 141;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    bool BuildBody(CString& body) override;
    CApiRecord* GetResult() override { return &m_result; }
    CBlogWriteResult& GetWriteResult() { return m_result; }

    void SetAttachNames(const CSimpleArray<CString>& names);
    // The sizes in decimal.
    void SetAttachSizes(const CSimpleArray<CString>& sizes);
    int GetAttachCount() const { return m_attachCount; }

    // A null text stores an empty one where not told otherwise.
    bool SetBlogId(const WCHAR* id) { return SetTextOrEmpty(2, id); }
    bool SetMenuNo(const WCHAR* menu) { return SetTextOrEmpty(3, menu); }
    bool SetFolderNo(const WCHAR* folder) { return SetTextOrEmpty(4, folder); }
    bool SetTitle(const WCHAR* title) { return SetTextOrEmpty(5, title); }
    bool SetContent(const WCHAR* content) { return SetTextOrEmpty(6, content); }
    // A null value stores "4".
    bool SetCommentAuth(const WCHAR* value) { return SetParam11OrDefault(value); }
    bool SetOpenScope(const WCHAR* scope) { return SetTextOrEmpty(13, scope); }

protected:
    CString* GetTextPlace(int place) override;
    int* GetIntPlace(int place) override { return place == 1 ? &m_attachCount : nullptr; }
    CApiRecord* GetRecordPlace(int place) override { return place == 24 ? &m_result : nullptr; }

private:
    static constexpr int kFirstText = 2;
    static constexpr int kTextCount = 16;
    enum TextIndex
    {
        OwnerId,
        LmenuSeq,
        SmenuSeq,
        Title,
        Content,
        NoticeYn,
        SecretYn,
        ScrapAuth,
        SearchYn,
        CommentAuth,
        ScrapYn,
        Bopen,
        DiaryDate,
        DiaryWeather,
        DiaryFeel,
        Tag,
    };

    static CString Element(const WCHAR* name, const CString& value);
    static CString EntryAt(const CSimpleArray<CString>& list, int index);

    int m_attachCount = 0;
    CString m_texts[kTextCount];
    CSimpleArray<CString> m_attachNames;
    CSimpleArray<CString> m_attachSizes;
    CBlogWriteResult m_result;
};
