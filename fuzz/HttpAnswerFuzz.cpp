// Feeds arbitrary bytes to the answer splitter and then to the response parsers, as the request
// manager does with what a server sent or the URL cache kept. It stops on any result that
// breaks what the splitter promises: a body only after a complete head, never longer than the
// input, a status only from a first line beginning with "HTTP".
#include "service/api/ApiErrorInfo.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/IeumUpdateListRequest.h"
#include "service/api/IntroRequest.h"
#include "service/api/LoginRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/http/HttpResponse.h"
#include "service/http/StringTokenizer.h"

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
    }
    Tokenize(data, size);
    return 0;
}
