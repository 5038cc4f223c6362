// CRouter: the table of the calls the stand-in answers. A route names the host it belongs to,
// the method, a path pattern of "/"-separated segments ("{name}" takes one segment,
// "{*name}" the rest of the path) and who may call it.
#pragma once

#include "Answer.h"
#include "CallContext.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace devservice {

enum class HostKind
{
    Any, // a host the stand-in does not know (a browser, curl): every route
    Service,
    PhotoUpload,
    BlogUpload,
    Picture,
};

enum class Access
{
    Public,             // no key needed
    Member,             // a valid key; a blocked member gets the block answer
    MemberWhileBlocked, // a valid key; answered also while the member is blocked (the captcha)
};

using RouteHandler = std::function<CAnswer(CCallContext&)>;

// The handler of a route about what the path names (a blog, a post, a photo ...): find looks it
// up or refuses the call with its answer; answer is called with what was found.
using FindRow = bool (*)(CCallContext& call, CRow& row, CAnswer& refusal);
using FindRows = bool (*)(CCallContext& call, CRow& outer, CRow& inner, CAnswer& refusal);
RouteHandler WithFound(FindRow find, CAnswer (*answer)(CCallContext& call, const CRow& row));
RouteHandler WithFound(FindRows find,
                       CAnswer (*answer)(CCallContext& call, const CRow& outer, const CRow& inner));

struct Route
{
    HostKind host;
    std::string method;
    std::vector<std::string> pattern;
    Access access;
    RouteHandler handler;
};

class CRouter
{
public:
    void Add(HostKind host, std::string method, std::string_view pattern, Access access,
             RouteHandler handler);

    // The route for the request, with its named segments; null when none matches. pathKnown
    // tells whether some route of the host matched the path with another method.
    const Route* Find(HostKind host, std::string_view method, const std::vector<std::string>& segments,
                      std::map<std::string, std::string>& params, bool& pathKnown) const;

private:
    static bool Match(const std::vector<std::string>& pattern, const std::vector<std::string>& segments,
                      std::map<std::string, std::string>& params);

    std::vector<Route> m_routes;
};

} // namespace devservice
