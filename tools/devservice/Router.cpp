/*
 * Keeps a table of routes and finds the one for a request. Add cuts a pattern into segments once;
 * Find then walks the table in the order of the Add calls and lets Match compare segment by
 * segment, so an earlier route wins over a later one. WithFound builds handlers that run a lookup
 * first and call the answering function only when it succeeds.
 */
#include "Router.h"

namespace devservice {

RouteHandler WithFound(FindRow find, CAnswer (*answer)(CCallContext& call, const CRow& row))
{
    return [find, answer](CCallContext& call) {
        CRow row;
        CAnswer refusal;
        if (!find(call, row, refusal)) {
            return refusal;
        }
        return answer(call, row);
    };
}

RouteHandler WithFound(FindRows find,
                       CAnswer (*answer)(CCallContext& call, const CRow& outer, const CRow& inner))
{
    return [find, answer](CCallContext& call) {
        CRow outer;
        CRow inner;
        CAnswer refusal;
        if (!find(call, outer, inner, refusal)) {
            return refusal;
        }
        return answer(call, outer, inner);
    };
}

void CRouter::Add(HostKind host, std::string method, std::string_view pattern, Access access,
                  RouteHandler handler)
{
    std::vector<std::string> segments;
    std::size_t at = 0;
    // The <= lets the loop run once more after a trailing slash: "a/" gives "a" and an empty
    // segment, and an empty pattern gives one empty segment.
    while (at <= pattern.size()) {
        std::size_t end = pattern.find('/', at);
        if (end == std::string_view::npos) {
            end = pattern.size();
        }
        segments.emplace_back(pattern.substr(at, end - at));
        at = end + 1;
    }
    m_routes.push_back(Route{host, std::move(method), std::move(segments), access, std::move(handler)});
}

bool CRouter::Match(const std::vector<std::string>& pattern, const std::vector<std::string>& segments,
                    std::map<std::string, std::string>& params)
{
    std::map<std::string, std::string> found;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string& part = pattern[i];
        if (part.size() > 3 && part.compare(0, 2, "{*") == 0 && part.back() == '}') {
            // A rest segment must be the last of its pattern and needs at least one segment to
            // take.
            if (i + 1 != pattern.size() || i >= segments.size()) {
                return false;
            }
            std::string rest;
            for (std::size_t k = i; k < segments.size(); ++k) {
                rest += (k > i ? "/" : "") + segments[k];
            }
            found[part.substr(2, part.size() - 3)] = rest;
            params = std::move(found);
            return true;
        }
        if (i >= segments.size()) {
            return false;
        }
        if (part.size() > 2 && part.front() == '{' && part.back() == '}') {
            // A named segment never takes an empty one, so "upload/" does not match
            // "upload/{file}".
            if (segments[i].empty()) {
                return false;
            }
            found[part.substr(1, part.size() - 2)] = segments[i];
        } else if (part != segments[i]) {
            return false;
        }
    }
    if (pattern.size() != segments.size()) {
        return false;
    }
    params = std::move(found);
    return true;
}

const Route* CRouter::Find(HostKind host, std::string_view method, const std::vector<std::string>& segments,
                           std::map<std::string, std::string>& params, bool& pathKnown) const
{
    pathKnown = false;
    for (const Route& route : m_routes) {
        if (host != HostKind::Any && route.host != host) {
            continue;
        }
        std::map<std::string, std::string> found;
        if (!Match(route.pattern, segments, found)) {
            continue;
        }
        if (route.method != method) {
            // The search goes on, as a later route may have the same path with the right method.
            // pathKnown can thus be true even when a route is returned, and matters only with a
            // null result.
            pathKnown = true;
            continue;
        }
        params = std::move(found);
        // Points into m_routes, so a later Add may leave it dangling when the vector grows; add
        // all routes before the first search.
        return &route;
    }
    return nullptr;
}

} // namespace devservice
