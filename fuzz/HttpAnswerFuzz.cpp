// Feeds arbitrary bytes to the answer splitter and then to the response parsers, as the request
// manager does with what a server sent or the URL cache kept. It stops on any result that
// breaks what the splitter promises: a body only after a complete head, never longer than the
// input, a status only from a first line beginning with "HTTP".
#include "platform/SimpleArray.h"
#include "service/api/AlbumFolderListRequest.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/BlogCommentDeleteRequest.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogFolderListRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/BlogMainRequest.h"
#include "service/api/BlogMenuListRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/BlogPostWriteRequest.h"
#include "service/api/BlogProfileRequest.h"
#include "service/api/BlogThumbnailRequest.h"
#include "service/api/BoardAuthRequest.h"
#include "service/api/CommentUpdateListRequest.h"
#include "service/api/DiaryFolderListRequest.h"
#include "service/api/DiaryItemRequest.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyRequest.h"
#include "service/api/DiaryWriteRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/IeumBirthdayRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IeumProfileRequest.h"
#include "service/api/IeumUpdateDetailRequest.h"
#include "service/api/IeumUpdateListRequest.h"
#include "service/api/IntroRequest.h"
#include "service/api/LastVersionRequest.h"
#include "service/api/LoginRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/api/MobileAuthRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "service/api/PhotoPostRequest.h"
#include "service/api/PhotoReplyListRequest.h"
#include "service/api/PhotoReplyWriteRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "service/http/HttpResponse.h"
#include "service/http/StringTokenizer.h"
#include "service/xml/ApiErrorInfo.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

void CheckSplit(const std::uint8_t* data, std::size_t size, const CHttpResponse& response, int result)
{
    const char* text = reinterpret_cast<const char*>(data);
    const std::size_t textLength = strnlen(text, size);
    const int bodyLength = response.GetBodyLength();
    Require(bodyLength >= 0 && static_cast<std::size_t>(bodyLength) <= size);
    if (bodyLength > 0) {
        // The body is the tail of the input, after the first end of head.
        const std::string view(text, textLength);
        const std::size_t headEnd = view.find("\r\n\r\n");
        Require(headEnd != std::string::npos);
        Require(static_cast<std::size_t>(bodyLength) == size - headEnd - 4);
        Require(std::memcmp(response.GetBodyData(), data + headEnd + 4,
                            static_cast<std::size_t>(bodyLength)) == 0);
    }
    if (result == 0) {
        return;
    }
    if (response.GetStatusCode() != 0) {
        Require(textLength >= 4 && std::memcmp(text, "HTTP", 4) == 0);
    }
}

template <typename Request>
void Answer(CHttpResponse& response)
{
    Request request;
    Require(request.OnResponse(&response) == 1);
    Require(request.GetStatus() == response.GetStatusCode());
}

// Picture bytes: never more than the body, and the tail of it.
void AnswerPicture(CHttpResponse& response)
{
    CDownloadRequest request;
    request.TakeParam1NonEmpty(CString(u"http://pics.example.test/a.jpg"));
    Require(request.OnResponse(&response) == 1);
    const int kept = request.GetDownload().GetLength();
    Require(kept >= 0 && kept <= response.GetBodyLength());
    if (kept > 0) {
        Require(std::memcmp(request.GetDownload().GetData(),
                            response.GetBodyData() + response.GetBodyLength() - kept,
                            static_cast<std::size_t>(kept)) == 0);
    }
}

// The upload hosts' answers, for one file and for several.
void AnswerUploads(CHttpResponse& response)
{
    Answer<CPhotoUploadRequest>(response);
    CSimpleArray<CString> paths;
    paths.Add(CString(u"\\My Storage\\a.jpg"));
    CBlogImageUploadRequest one;
    one.AddFiles(paths);
    Require(one.OnResponse(&response) == 1);
    paths.Add(CString(u"\\My Storage\\b.jpg"));
    CBlogImageUploadRequest several;
    several.AddFiles(paths);
    Require(several.OnResponse(&response) == 1);
}

// Every answer format of the home page, board, data-only and mobile authentication calls.
void AnswerHomePageFormats(CHttpResponse& response)
{
    Answer<CGuestbookWriteRequest>(response);
    Answer<CGuestbookDeleteRequest>(response);
    Answer<CAlbumFolderListRequest>(response);
    Answer<CAlbumListRequest>(response);
    Answer<CPhotoItemRequest>(response);
    Answer<CPhotoReplyListRequest>(response);
    Answer<CPhotoPostRequest>(response);
    Answer<CPhotoReplyWriteRequest>(response);
    Answer<CBoardAuthRequest>(response);
    Answer<CMobileAuthRequest>(response);
    AnswerPicture(response);
    AnswerUploads(response);
}

// The diary, friend, news and version calls.
void AnswerMemberFormats(CHttpResponse& response)
{
    Answer<CCommentUpdateListRequest>(response);
    Answer<CIeumBirthdayRequest>(response);
    Answer<CIeumListRequest>(response);
    Answer<CDiaryFolderListRequest>(response);
    Answer<CDiaryListRequest>(response);
    Answer<CDiaryWriteRequest>(response);
    Answer<CDiaryItemRequest>(response);
    Answer<CDiaryReplyRequest>(response);
    Answer<CIeumUpdateDetailRequest>(response);
    Answer<CIeumProfileRequest>(response);
    Answer<CLastVersionRequest>(response);
}

void Tokenize(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return;
    }
    // The first byte picks the delimiter length, the rest is text and delimiter.
    const std::size_t delimiterLength = 1 + data[0] % 4;
    if (size < 1 + delimiterLength) {
        return;
    }
    const std::string delimiter(reinterpret_cast<const char*>(data + 1), delimiterLength);
    const std::string text(reinterpret_cast<const char*>(data + 1 + delimiterLength),
                           size - 1 - delimiterLength);
    CStringTokenizer tokenizer(text.c_str(), delimiter.c_str());
    const std::size_t textLength = std::strlen(text.c_str());
    std::size_t total = 0;
    int guard = 0;
    while (tokenizer.NextToken()) {
        total += std::strlen(tokenizer.GetToken());
        Require(total <= textLength);
        Require(++guard <= static_cast<int>(textLength) + 1);
        tokenizer.RereadToken();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20) {
        return 0;
    }
    CHttpResponse response;
    const int result = response.Parse(data, static_cast<int>(size));
    Require(result == 0 || result == 1);
    CheckSplit(data, size, response, result);

    Answer<CLoginRequest>(response);
    Answer<CHomeMainRequest>(response);
    Answer<CGuestbookListRequest>(response);
    Answer<CIntroRequest>(response);
    Answer<CIeumUpdateListRequest>(response);
    Answer<CMainIdRequest>(response);
    AnswerHomePageFormats(response);
    Answer<CBlogMainRequest>(response);
    Answer<CBlogCommentDeleteRequest>(response);
    AnswerMemberFormats(response);

    // The bodies also as 200 answers, so every format parser sees them.
    if (response.GetBodyLength() > 0) {
        std::string ok = "HTTP/1.1 200 OK\r\n\r\n";
        ok.append(reinterpret_cast<const char*>(response.GetBodyData()),
                  static_cast<std::size_t>(response.GetBodyLength()));
        CHttpResponse body;
        Require(body.Parse(reinterpret_cast<const BYTE*>(ok.data()), static_cast<int>(ok.size())) == 1);
        Answer<CHomeMainRequest>(body);
        Answer<CGuestbookListRequest>(body);
        Answer<CIntroRequest>(body);
        Answer<CIeumUpdateListRequest>(body);
        Answer<CLoginRequest>(body);
        AnswerHomePageFormats(body);
        Answer<CBlogMainRequest>(body);
        Answer<CBlogProfileRequest>(body);
        Answer<CBlogPostListRequest>(body);
        Answer<CBlogThumbnailRequest>(body);
        Answer<CBlogMenuListRequest>(body);
        Answer<CBlogFolderListRequest>(body);
        Answer<CBlogPostWriteRequest>(body);
        Answer<CBlogPostRequest>(body);
        Answer<CBlogCommentListRequest>(body);
        Answer<CBlogCommentWriteRequest>(body);
        Answer<CBlogGuestbookListRequest>(body);
        Answer<CBlogGuestbookWriteRequest>(body);
        Answer<CBlogGuestbookReplyRequest>(body);
        AnswerMemberFormats(body);
    }
    Tokenize(data, size);
    return 0;
}
