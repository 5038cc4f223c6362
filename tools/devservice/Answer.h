// CAnswer: what a route hands back, before it is written to the connection: the status, the
// body and its type, and extra headers. The helpers make the service's answer shapes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devservice {

struct CAnswer
{
    int status = 200;
    std::string body;
    std::string contentType = "text/xml; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
};

// Status 200 with an XML document.
CAnswer XmlAnswer(std::string document);
// Status 200 with the empty data document of the writes, deletes and replies.
CAnswer DataAnswer();
// Status 204: nothing to show.
CAnswer NoContentAnswer();
// The service's error document: HttpStatusData with the description and the status.
CAnswer StatusAnswer(int status, std::string_view description);
// The service's block document: HttpSpamData with code, picture address, description and
// return type ("1" when a block has been lifted).
CAnswer SpamAnswer(int status, std::string_view code, std::string_view imagePath,
                   std::string_view description, std::string_view returnType);
// Status 200 with bytes of the given type.
CAnswer BytesAnswer(std::string bytes, std::string contentType);

// The texts of the service's error answers.
namespace answer_text {
inline constexpr char kNeedsLogin[] = "로그인이 필요합니다. 다시 로그인해 주십시오.";
inline constexpr char kNoMember[] = "존재하지 않는 회원입니다.";
inline constexpr char kNotFound[] = "삭제되었거나 존재하지 않는 게시물입니다.";
inline constexpr char kClosed[] = "해당 메뉴가 닫혀 있습니다.";
inline constexpr char kNotAllowed[] = "권한이 없습니다.";
inline constexpr char kBadRequest[] = "요청을 처리할 수 없습니다.";
inline constexpr char kUnavailable[] =
    "일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";
inline constexpr char kBlocked[] = "비정상적인 서비스 이용으로 접근이 차단되었습니다.";
inline constexpr char kCaptchaWrong[] = "입력하신 글자가 일치하지 않습니다. 다시 입력해 주십시오.";
inline constexpr char kReleased[] = "서비스 차단이 해제되었습니다.";
} // namespace answer_text

} // namespace devservice
