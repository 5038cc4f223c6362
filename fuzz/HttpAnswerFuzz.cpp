// Feeds arbitrary bytes to the answer framing, the answer splitter and then to one call's
// response parser, as the request manager does with what a server sent or the URL cache kept.
// It stops on any result that breaks what they promise: the framing reads the same answer
// whether the bytes come in one piece or byte by byte, and the answer it keeps parses to a
// body of its own; the splitter puts a body only after a complete head, never longer than the
// input, and takes a status only from a first line beginning with "HTTP".
//
// The last byte of the input picks the call whose parser reads the answer (and its body as a
// 200 answer). Every call builds its parser's whole element table before it reads a byte, so
// running all of them on each input made one input cost thousands of allocations; one call per
// input keeps every parser reachable at a small part of that cost.
#include "FuzzRequire.h"
#include "platform/SimpleArray.h"
#include "service/api/AlbumFolderListRequest.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/BlogCommentDeleteRequest.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogFolderListRequest.h"
#include "service/api/BlogGuestbookDeleteRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyDeleteRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/BlogMainRequest.h"
#include "service/api/BlogMenuListRequest.h"
#include "service/api/BlogPostDeleteRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/BlogPostWriteRequest.h"
#include "service/api/BlogProfileRequest.h"
#include "service/api/BlogThumbnailRequest.h"
#include "service/api/BoardAuthRequest.h"
#include "service/api/CaptchaRequest.h"
#include "service/api/CommentUpdateListRequest.h"
#include "service/api/DiaryDeleteRequest.h"
#include "service/api/DiaryFolderListRequest.h"
#include "service/api/DiaryItemRequest.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyDeleteRequest.h"
#include "service/api/DiaryReplyRequest.h"
#include "service/api/DiaryWriteRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyDeleteRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumBirthdayRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IeumProfileRequest.h"
#include "service/api/IeumRejectRequest.h"
#include "service/api/IeumSendRequest.h"
#include "service/api/IeumUpdateDetailRequest.h"
#include "service/api/IeumUpdateListRequest.h"
#include "service/api/IntroRequest.h"
#include "service/api/LastVersionRequest.h"
#include "service/api/LoginRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "service/api/MobileAuthRequest.h"
#include "service/api/PhotoDeleteRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "service/api/PhotoPostRequest.h"
#include "service/api/PhotoReplyDeleteRequest.h"
#include "service/api/PhotoReplyListRequest.h"
#include "service/api/PhotoReplyWriteRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "service/http/ByteBuffer.h"
#include "service/http/HttpAnswerReader.h"
#include "service/http/HttpResponse.h"
#include "service/http/StringTokenizer.h"
#include "service/xml/ApiErrorInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

using fuzz::Require;

namespace {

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
    request.SetUrl(u"http://pics.example.test/a.jpg");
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

using AnswerCall = void (*)(CHttpResponse&);

// Every call whose answer the program reads.
constexpr AnswerCall kCalls[] = {
    Answer<CLoginRequest>,
    Answer<CHomeMainRequest>,
    Answer<CGuestbookListRequest>,
    Answer<CIntroRequest>,
    Answer<CIeumUpdateListRequest>,
    Answer<CMainIdRequest>,
    Answer<CGuestbookWriteRequest>,
    Answer<CGuestbookDeleteRequest>,
    Answer<CAlbumFolderListRequest>,
    Answer<CAlbumListRequest>,
    Answer<CPhotoItemRequest>,
    Answer<CPhotoReplyListRequest>,
    Answer<CPhotoPostRequest>,
    Answer<CPhotoReplyWriteRequest>,
    Answer<CBoardAuthRequest>,
    Answer<CMobileAuthRequest>,
    AnswerPicture,
    AnswerUploads,
    Answer<CBlogMainRequest>,
    Answer<CBlogCommentDeleteRequest>,
    Answer<CBlogProfileRequest>,
    Answer<CBlogPostListRequest>,
    Answer<CBlogThumbnailRequest>,
    Answer<CBlogMenuListRequest>,
    Answer<CBlogFolderListRequest>,
    Answer<CBlogPostWriteRequest>,
    Answer<CBlogPostRequest>,
    Answer<CBlogCommentListRequest>,
    Answer<CBlogCommentWriteRequest>,
    Answer<CBlogGuestbookListRequest>,
    Answer<CBlogGuestbookWriteRequest>,
    Answer<CBlogGuestbookReplyRequest>,
    Answer<CCommentUpdateListRequest>,
    Answer<CIeumBirthdayRequest>,
    Answer<CIeumListRequest>,
    Answer<CDiaryFolderListRequest>,
    Answer<CDiaryListRequest>,
    Answer<CDiaryWriteRequest>,
    Answer<CDiaryItemRequest>,
    Answer<CDiaryReplyRequest>,
    Answer<CIeumUpdateDetailRequest>,
    Answer<CIeumProfileRequest>,
    Answer<CLastVersionRequest>,
    Answer<CBlogGuestbookDeleteRequest>,
    Answer<CBlogGuestbookReplyDeleteRequest>,
    Answer<CBlogPostDeleteRequest>,
    Answer<CCaptchaRequest>,
    Answer<CDiaryDeleteRequest>,
    Answer<CDiaryReplyDeleteRequest>,
    Answer<CGuestbookReplyDeleteRequest>,
    Answer<CGuestbookReplyWriteRequest>,
    Answer<CIeumAcceptRequest>,
    Answer<CIeumRejectRequest>,
    Answer<CIeumSendRequest>,
    Answer<CMemberMainIdRequest>,
    Answer<CPhotoDeleteRequest>,
    Answer<CPhotoReplyDeleteRequest>,
};

// Small bounds, so that inputs of a few kilobytes reach them.
constexpr int kFramingHeadBound = 512;
constexpr int kFramingBodyBound = 2048;

struct Framing
{
    CHttpAnswerReader::State state;
    std::string answer;
};

// The framing of the input arriving in pieces of the given length and then the close.
Framing Frame(const std::uint8_t* data, std::size_t size, std::size_t piece)
{
    CByteBuffer buffer;
    CHttpAnswerReader reader(kFramingHeadBound, kFramingBodyBound);
    CHttpAnswerReader::State state = CHttpAnswerReader::kNeedMore;
    for (std::size_t at = 0; at < size && state == CHttpAnswerReader::kNeedMore; at += piece) {
        const int count = static_cast<int>(std::min(piece, size - at));
        Require(buffer.Append(data + at, count, BUFFER_UNLOCKED));
        state = reader.Read(buffer);
        Require(state != CHttpAnswerReader::kComplete || reader.GetAnswerLength() <= buffer.GetLength());
        Require(state != CHttpAnswerReader::kTooLong || reader.GetHeadLength() <= buffer.GetLength());
    }
    if (state == CHttpAnswerReader::kNeedMore) {
        state = reader.ReadEnd(buffer);
    }
    Require(state != CHttpAnswerReader::kNeedMore);
    Framing framing{state, {}};
    if (state == CHttpAnswerReader::kComplete) {
        framing.answer.assign(reinterpret_cast<const char*>(buffer.GetData()),
                              static_cast<std::size_t>(reader.GetAnswerLength()));
    }
    return framing;
}

void CheckFraming(const std::uint8_t* data, std::size_t size)
{
    const Framing whole = Frame(data, size, size == 0 ? 1 : size);
    const Framing bytes = Frame(data, size, 1);
    Require(whole.state == bytes.state);
    Require(whole.answer == bytes.answer);
    if (whole.state != CHttpAnswerReader::kComplete) {
        return;
    }
    // Interim answers are left out and a chunked body decoded, so the answer is never longer
    // than what came, and it splits into a head and a body within the bounds.
    Require(whole.answer.size() <= size);
    CHttpResponse response;
    Require(response.Parse(reinterpret_cast<const BYTE*>(whole.answer.data()),
                           static_cast<int>(whole.answer.size())) == 1);
    Require(response.GetBodyLength() <= kFramingBodyBound);
    Require(response.GetStatusCode() < 100 || response.GetStatusCode() > 199);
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
    CheckFraming(data, size);

    CHttpResponse response;
    const int result = response.Parse(data, static_cast<int>(size));
    Require(result == 0 || result == 1);
    CheckSplit(data, size, response, result);
    const AnswerCall call = kCalls[size == 0 ? 0 : data[size - 1] % std::size(kCalls)];
    call(response);

    // The body also as a 200 answer, so that the call's parser reads it whatever the status.
    if (response.GetBodyLength() > 0) {
        std::string ok = "HTTP/1.1 200 OK\r\n\r\n";
        ok.append(reinterpret_cast<const char*>(response.GetBodyData()),
                  static_cast<std::size_t>(response.GetBodyLength()));
        CHttpResponse body;
        Require(body.Parse(reinterpret_cast<const BYTE*>(ok.data()), static_cast<int>(ok.size())) == 1);
        call(body);
    }
    Tokenize(data, size);
    return 0;
}
