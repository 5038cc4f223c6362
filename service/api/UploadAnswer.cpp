#include "service/api/UploadAnswer.h"

#include <algorithm>
#include <string_view>

namespace {

bool SetUploadAnswerInput(const CHttpResponse& response, CXmlParser& parser)
{
    const int length = response.GetBodyLength();
    if (length <= 0) {
        return false;
    }
    // "?" and ">" are never the second byte of a Korean character in the ANSI page, so the bytes
    // are searched as they are.
    const auto* body = reinterpret_cast<const char*>(response.GetBodyData());
    const std::string_view text(body, static_cast<std::size_t>(length));
    const std::size_t end = text.find("?>");
    if (end == std::string_view::npos || end < 1) {
        return false;
    }
    return parser.SetAnsi(response.GetBodyData() + end, length - static_cast<int>(end));
}

} // namespace

void ReadUploadAnswer(const CHttpResponse& response, CXmlResponseParser& parser, CApiRecord& record)
{
    if (SetUploadAnswerInput(response, parser)) {
        parser.SetResult(&record);
        parser.Parse();
    }
}
