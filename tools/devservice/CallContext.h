// CCallContext: one request as the routes see it, with what they need to answer it: the
// database, the clock, the host names, the caller (the member of the authentication key), the
// path's named segments, the query, the body and any uploaded files.
#pragma once

#include "Database.h"
#include "HostNames.h"
#include "ServiceClock.h"
#include "XmlBody.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace devservice {

struct UploadedFile
{
    std::string field;
    std::string filename;
    std::string content;
};

class CCallContext
{
public:
    CCallContext(CDatabase& db, const CServiceClock& clock, const HostNames& hosts)
        : m_db(db), m_clock(clock), m_hosts(hosts)
    {}

    CDatabase& GetDb() { return m_db; }
    const HostNames& GetHosts() const { return m_hosts; }

    // The member of the request's authentication key; empty on routes that need none.
    const std::string& GetMember() const { return m_member; }
    void SetMember(std::string member) { m_member = std::move(member); }

    // A named segment of the route's pattern; empty when the pattern has none of that name.
    const std::string& GetParam(std::string_view name) const;
    // The same as a number: -1 unless it is a plain decimal number.
    long long GetParamNumber(std::string_view name) const;
    void SetParams(std::map<std::string, std::string> params) { m_params = std::move(params); }

    // A query value as text (decoded, UTF-8 or CP949); empty when absent.
    std::string GetQuery(std::string_view name) const;
    bool HasQuery(std::string_view name) const;
    // A 1-based page number from the query; 1 when absent or below 1.
    int GetPage(std::string_view name) const;
    void SetQuery(std::map<std::string, std::string> query) { m_query = std::move(query); }

    const std::string& GetRawBody() const { return m_body; }
    void SetRawBody(std::string body);
    // The body read as XML; false (and an empty tree) when it is not well-formed.
    bool ReadBody(CXmlBody& body) const;

    const std::vector<UploadedFile>& GetFiles() const { return m_files; }
    void AddFile(UploadedFile file) { m_files.push_back(std::move(file)); }

    LocalTime GetNow() const { return m_clock.Now(); }
    // Now in the stored form.
    std::string GetStamp() const { return FormatStamp(m_clock.Now()); }

    // "http://" + the picture host + "/" + the path.
    std::string GetPictureUrl(std::string_view path) const;
    // A text with its "{{{pic:path}}}" markers written as "{{{" + the picture address + "}}}".
    std::string ExpandPictures(std::string_view text) const;

private:
    CDatabase& m_db;
    const CServiceClock& m_clock;
    const HostNames& m_hosts;
    std::string m_member;
    std::map<std::string, std::string> m_params;
    std::map<std::string, std::string> m_query;
    std::string m_body;
    std::vector<UploadedFile> m_files;
};

// True when the text is a decimal number without sign, blank or other characters.
bool ReadNumber(std::string_view text, long long& value);

} // namespace devservice
