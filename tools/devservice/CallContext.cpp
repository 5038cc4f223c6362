/*
 * Gives routes checked access to the parts of a request. Path segments, query values and the body
 * are kept as they were set, and are decoded or parsed when a route asks for them. Absent or
 * malformed values become plain defaults such as empty text, -1 or page 1, so routes test for
 * those and catch no exceptions.
 */
#include "CallContext.h"

#include "FormText.h"

namespace devservice {

namespace {

const std::string kEmpty;
constexpr std::string_view kPictureMarker = "{{{pic:";

} // namespace

bool ReadNumber(std::string_view text, long long& value)
{
    // Fifteen digits stay far below the long long limit, so the sum below cannot overflow. The
    // output is written only on success, and a caller's preset survives a failure.
    if (text.empty() || text.size() > 15) {
        return false;
    }
    long long read = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        read = read * 10 + (c - '0');
    }
    value = read;
    return true;
}

const std::string& CCallContext::GetParam(std::string_view name) const
{
    const auto found = m_params.find(std::string(name));
    return found != m_params.end() ? found->second : kEmpty;
}

long long CCallContext::GetParamNumber(std::string_view name) const
{
    // No valid text reads as -1, since signs are refused.
    long long value = -1;
    return ReadNumber(GetParam(name), value) ? value : -1;
}

std::string CCallContext::GetQuery(std::string_view name) const
{
    const auto found = m_query.find(std::string(name));
    return found != m_query.end() ? DecodeQueryText(found->second) : std::string();
}

bool CCallContext::HasQuery(std::string_view name) const
{
    return m_query.count(std::string(name)) != 0;
}

int CCallContext::GetPage(std::string_view name) const
{
    long long page = 0;
    // Too large a page falls back to 1 and is not clamped: 100001 gives 1.
    if (!ReadNumber(GetQuery(name), page) || page < 1 || page > 100000) {
        return 1;
    }
    return static_cast<int>(page);
}

void CCallContext::SetRawBody(std::string body)
{
    m_body = std::move(body);
}

bool CCallContext::ReadBody(CXmlBody& body) const
{
    return body.Parse(m_body);
}

std::string CCallContext::GetPictureUrl(std::string_view path) const
{
    return "http://" + m_hosts.picture + "/" + std::string(path);
}

std::string CCallContext::ExpandPictures(std::string_view text) const
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t marker = text.find(kPictureMarker, at);
        const std::size_t end = marker == std::string_view::npos ? marker : text.find("}}}", marker);
        // A marker that is never closed is copied unchanged with the rest of the text. Triple
        // braces without "pic:" are not markers and pass through too.
        if (marker == std::string_view::npos || end == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, marker - at));
        const std::string_view path =
            text.substr(marker + kPictureMarker.size(), end - marker - kPictureMarker.size());
        // The stored path has no extension: "{{{pic:blog/a/5_1}}}" becomes the picture host's
        // address for blog/a/5_1.jpg, still in triple braces.
        out += "{{{" + GetPictureUrl(std::string(path) + ".jpg") + "}}}";
        at = end + 3;
    }
    return out;
}

} // namespace devservice
