// CBlogImageUploadRequest (ids 173 and 174): posts pictures for a blog post to the blog picture
// upload host as one multipart/form-data body (boundary "LDQOC_KIYI_PAO_SRJRSOAR", parts named
// "upload"). One file is call 173 with its own answer (CBlogImageResult); two or more are call
// 174 (CBlogImageUploadResult).
// Places: 1 to 3 the paths of the files, 4 to 7 the one-file result, 8 to 13 the several-file
// result, 14 the blog id.
//
// The host answers in the ANSI code page; a 200 answer is read from the end of its XML
// declaration on, and an answer without one leaves both results empty. Any other status empties
// the file list.
#pragma once

#include "platform/SimpleArray.h"
#include "service/api/ApiRequest.h"
#include "service/xml/BlogImageResult.h"
#include "service/xml/BlogImageUploadResult.h"

class CBlogImageUploadRequest : public CApiRequest
{
public:
    static constexpr int kIdOneFile = 173;
    static constexpr int kIdSeveralFiles = 174;
    static constexpr const WCHAR* kBoundary = u"LDQOC_KIYI_PAO_SRJRSOAR";
    static constexpr const WCHAR* kPartName = u"upload";

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    // The one-file result for fewer than two files, else the several-file result.
    CApiRecord* GetResult() override;
    CBlogImageResult& GetOneFileResult() { return m_oneFile; }
    CBlogImageUploadResult& GetSeveralFilesResult() { return m_severalFiles; }

    // Appends every path, in order.
    bool AddFiles(const CSimpleArray<CString>& paths);
    const CSimpleArray<CString>& GetFiles() const { return m_files; }
    void RemoveFiles() { m_files.RemoveAll(); }
    // The body of all files, which names them and reads them as it is sent; returns its length.
    int BuildMultipartBody(CHttpBodyParts& body) const;

    // A null id keeps the one set before.
    bool SetBlogId(const WCHAR* id) { return SetTextIfGiven(14, id); }

protected:
    CString* GetTextPlace(int place) override { return place == 14 ? &m_blogId : nullptr; }
    CApiRecord* GetRecordPlace(int place) override;

private:
    bool HasSeveralFiles() const { return m_files.GetSize() > 1; }

    CSimpleArray<CString> m_files;
    CBlogImageResult m_oneFile;
    CBlogImageUploadResult m_severalFiles;
    CString m_blogId;
};
