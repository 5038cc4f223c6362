// Login (100), the version check (176), install packages (175) and the captcha answer (177).
#include "Routes.h"

#include "Blocks.h"
#include "Secrets.h"
#include "ServiceRules.h"
#include "XmlWriter.h"

#include <algorithm>
#include <vector>

namespace devservice {

namespace {

// Login gives this reason both for an unknown id and for a wrong password, so the answer is the
// same in the two cases.
constexpr char kInvalidLogin[] = "INVALID_ID_PW";

// The status text stays the same for every refusal; only the UNAUTHORIZED-REASON header tells the
// cases apart.
CAnswer RefuseLogin(std::string_view reason)
{
    CAnswer answer = StatusAnswer(401, "로그인할 수 없습니다.");
    answer.headers.emplace_back("UNAUTHORIZED-REASON", std::string(reason));
    return answer;
}

// Checks the password first and the member's refusal second, then opens a session. The order
// matters: the refusal reason goes only to a caller who gave the right password.
CAnswer Login(CCallContext& call)
{
    CXmlBody body;
    if (!call.ReadBody(body) || !body.Has("userid")) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    const std::string id = body.GetText("userid");
    CDatabase& db = call.GetDb();
    // The one typed text is bound twice: it may be the login name, compared without regard to
    // ASCII case, or the member id.
    const CRow member = db.QueryRow("SELECT id, login, password, cmn, name, refusal FROM members "
                                    "WHERE login = ? COLLATE NOCASE OR id = ?",
                                    {id, id});
    // The empty row is tested first, so no password is checked for a member who was not found.
    if (member.IsEmpty() || !CheckPassword(body.GetText("password"), member.Get("password"))) {
        return RefuseLogin(kInvalidLogin);
    }
    if (!member.Get("refusal").empty()) {
        return RefuseLogin(member.Get("refusal"));
    }
    const std::string key = MakeSessionKey();
    // The table gets the hash, while the AUTH-ORIVO header below carries the key itself. A lookup
    // of the session has to hash the key it receives in the same way.
    db.Run("INSERT INTO sessions(key_hash, member, created) VALUES(?, ?, ?)",
           {HashSessionKey(key), member.Get("id"), call.GetStamp()});
    CXmlWriter xml;
    xml.Open("data")
        .Element("loginstat", "1")
        .Element("userid", member.Get("login"))
        .Element("cmn", member.Get("cmn"))
        .Element("name", member.Get("name"));
    CAnswer answer = XmlAnswer(xml.Finish());
    answer.headers.emplace_back("AUTH-ORIVO", key);
    answer.headers.emplace_back("CMN-ORIVO", member.Get("id"));
    return answer;
}

// Splits a version into numbers up to the first character that is neither a digit nor a dot:
// "1.2.10" gives {1, 2, 10} and "1.2b3" gives {1, 2}. Text without a leading digit or dot gives no
// parts.
std::vector<long long> VersionParts(std::string_view version)
{
    std::vector<long long> parts;
    long long part = 0;
    bool digits = false;
    for (const char c : version) {
        if (c >= '0' && c <= '9') {
            part = part * 10 + (c - '0');
            digits = true;
        } else if (c == '.') {
            parts.push_back(part);
            part = 0;
            digits = false;
        } else {
            break;
        }
    }
    // The last part has no dot after it and is added here. "1.2." ends in an extra 0, which
    // IsNewer's padding makes harmless.
    if (digits || !parts.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// True when `latest` is a later version than `installed` ("1.2" after "1.1.9").
bool IsNewer(std::string_view latest, std::string_view installed)
{
    std::vector<long long> a = VersionParts(latest);
    std::vector<long long> b = VersionParts(installed);
    // Without the zeros the longer of two otherwise equal lists would count as greater, making
    // "1.2.0" newer than "1.2". Parts compare as numbers, so "1.10" is later than "1.9".
    a.resize(std::max(a.size(), b.size()), 0);
    b.resize(a.size(), 0);
    return a > b;
}

CAnswer LastVersion(CCallContext& call)
{
    CXmlBody body;
    if (!call.ReadBody(body)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    const std::string appId = body.GetText("appid");
    // The package name read here ends up in the download address, and Package finds its row by
    // that same column.
    const CRow version =
        call.GetDb().QueryRow("SELECT version, package FROM versions WHERE appid = ?", {appId});
    if (version.IsEmpty()) {
        return StatusAnswer(400, "알 수 없는 프로그램입니다.");
    }
    CXmlWriter xml;
    xml.Open("updateinfos")
        .Open("updateinfo")
        .Element("appid", appId)
        .Element("lastversion", version.Get("version"))
        .Element("url", "http://" + call.GetHosts().service + "/down/" + version.Get("package"))
        .Element("updaterequired",
                 IsNewer(version.Get("version"), body.GetText("version")) ? "true" : "false");
    return XmlAnswer(xml.Finish());
}

// An install package of the program family: a cabinet-like file made for the name.
CAnswer Package(CCallContext& call)
{
    const std::string& file = call.GetParam("file");
    const CRow version = call.GetDb().QueryRow("SELECT version FROM versions WHERE package = ?", {file});
    if (version.IsEmpty()) {
        return StatusAnswer(404, "파일이 없습니다.");
    }
    std::string bytes = "MSCF";
    bytes.append(4, '\0');
    bytes += "orivo install package " + file + " version " + version.Get("version") + "\n";
    // Fills up to 4096 bytes from the index and the length of the name, so the same name and
    // version give the same file each time. A name of 10 bytes starts the filler with 10, 41, 72.
    for (int i = 0; bytes.size() < 4096; ++i) {
        bytes += static_cast<char>((i * 31 + static_cast<int>(file.size())) & 0xFF);
    }
    return BytesAnswer(std::move(bytes), "application/vnd.ms-cab-compressed");
}

// A right captcha (or one sent while no block stands) is told with ReturnType "1" in the error
// document, which the program reads only from answers other than 200: 202 unless the admin path
// set another status. Told with 200 it is a plain answer without that document, which the program
// takes for a failure.
CAnswer ReleasedAnswer(CDatabase& db)
{
    const int status = GetCaptchaReleaseStatus(db);
    if (status == 200) {
        return DataAnswer();
    }
    return SpamAnswer(status, "", "", answer_text::kReleased, "1");
}

// A right answer lifts the block; a wrong one blocks the member anew, and the reply is built from
// the state BlockMember returns, not from the old block.
CAnswer AnswerCaptcha(CCallContext& call)
{
    CXmlBody body;
    if (!call.ReadBody(body)) {
        return StatusAnswer(400, answer_text::kBadRequest);
    }
    CDatabase& db = call.GetDb();
    const std::optional<BlockState> block = GetBlock(db, call.GetMember());
    if (!block) {
        return ReleasedAnswer(db);
    }
    // Both fields must match exactly. The code ties the answer to the captcha the block holds now,
    // so an answer sent with another code fails.
    if (body.GetText("code") == block->code && body.GetText("Password") == block->answer) {
        ReleaseMember(db, call.GetMember());
        return ReleasedAnswer(db);
    }
    const BlockState next = BlockMember(db, call.GetMember(), call.GetStamp());
    return MakeBlockAnswer(call, next, answer_text::kCaptchaWrong);
}

} // namespace

// The placeholder {file} must keep the name that Package asks for. The captcha route has its own
// access kind because it needs a known member and has to work while that member is blocked.
void AddLoginRoutes(CRouter& router)
{
    router.Add(HostKind::Service, "POST", "login.svc/orivo", Access::Public, Login);
    // Asked during a login, before the member has a key.
    router.Add(HostKind::Service, "POST", "update.svc/lastversion", Access::Public, LastVersion);
    router.Add(HostKind::Service, "GET", "down/{file}", Access::Public, Package);
    router.Add(HostKind::Service, "POST", "spam.svc/spammer", Access::MemberWhileBlocked, AnswerCaptcha);
}

} // namespace devservice
