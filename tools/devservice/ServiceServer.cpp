/*
 * Runs the service over HTTP. Start sets the clock and the faults, opens the data, binds the port
 * and listens on a thread of its own. A request first passes StallBeforeBody, then Dispatch, which
 * sends admin paths to AnswerAdmin and the others through the router to Answer; WriteAnswer and
 * RecordCall finish it. The worker threads share the database under m_dataLock and the recorded
 * calls under m_receivedLock. Held answers wait on m_stopSignal, so that Stop and
 * ReleaseHeldAnswers can end the wait early.
 */
#include "ServiceServer.h"

#include "Blocks.h"
#include "FormText.h"
#include "Routes.h"
#include "SampleData.h"
#include "Schema.h"
#include "Secrets.h"
#include "ServiceRules.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace devservice {

namespace {

// 32 MiB; the HTTP library refuses a request with a longer body before it gets to Dispatch.
constexpr std::size_t kMaxBody = 32 * 1024 * 1024;
constexpr char kAdminPrefix[] = "/__admin/";
// Enough workers that a few callers that connect and send nothing never hold up the program's
// requests, and such a caller holds one only until its first bytes are late.
constexpr std::size_t kWorkers = 64;
// Used both for the wait for a connection's first bytes and as the read timeout. The latter limits
// each wait for more data, not the whole upload, so a slow but steady sender is not dropped.
constexpr time_t kFirstBytesSeconds = 2;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 have where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Brings host names to one form for comparing: "Photos:8080" and "photos" both give "photos".
std::string WithoutPort(std::string_view host)
{
    const std::size_t colon = host.rfind(':');
    return Lower(colon == std::string_view::npos ? host : host.substr(0, colon));
}

CAnswer TextAnswer(int status, std::string text)
{
    CAnswer answer;
    answer.status = status;
    answer.body = std::move(text);
    answer.contentType = "text/plain; charset=utf-8";
    return answer;
}

// Bodies from this size on are handed to the connection without a copy of their own.
constexpr std::size_t kLargeBody = 1024 * 1024;

// Hands the answer over to the HTTP library. A large or cut body is moved out of the answer, so
// the caller may still read its status afterwards but not its body. An empty body is sent without
// a content type, and a cut has no effect on it.
void WriteAnswer(CAnswer& answer, bool cut, httplib::Response& response)
{
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    if (answer.body.empty()) {
        return;
    }
    if (!cut && answer.body.size() < kLargeBody) {
        response.set_content(answer.body, answer.contentType.c_str());
        return;
    }
    // Cut: the whole length is announced, half of the body is sent, then the connection is dropped.
    auto body = std::make_shared<std::string>(std::move(answer.body));
    // A cut body of 1000 bytes is announced as 1000 and ends after 500.
    const std::size_t sent = cut ? body->size() / 2 : body->size();
    // The library calls the provider with a growing offset until the announced length is sent or
    // the provider returns false. That happens after this function has returned, so the lambda
    // shares ownership of the body.
    response.set_content_provider(
        body->size(), answer.contentType.c_str(),
        [body, sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // Reached by cut bodies: returning false makes the library give up the connection with
            // the announced length unmet. For a whole body sent equals the length, and the library
            // stops asking before this.
            if (offset >= sent) {
                return false;
            }
            // A piece may reach across the cut, so its length is held to what is left before sent.
            sink.write(body->data() + offset, std::min(length, sent - offset));
            return true;
        });
}

} // namespace

CServiceServer::CServiceServer(ServiceOptions options) : m_options(std::move(options))
{
    // The routes are added before any worker thread exists; Dispatch then just looks them up and
    // takes no lock for it.
    AddServiceRoutes(m_router);
}

CServiceServer::~CServiceServer()
{
    // The listener thread must be joined before the members go: destroying a std::thread that is
    // still joinable ends the program.
    Stop();
}

bool CServiceServer::Start(std::string& error)
{
    // The day is fixed before OpenData, which writes the sample data by this clock.
    if (!m_options.today.empty() && !m_clock.SetFixedDay(m_options.today)) {
        error = "--today takes a date YYYY-MM-DD, not " + m_options.today;
        return false;
    }
    // The faults are read before the data is opened, so a bad form ends Start with the data folder
    // untouched.
    for (const std::string& form : m_options.faults) {
        Fault fault;
        if (!CFaultPlan::ReadFault(form, fault, error)) {
            return false;
        }
        m_faults.Add(std::move(fault));
    }
    try {
        OpenData();
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    m_http = std::make_unique<httplib::Server>();
    // One request per connection, as the program sends them.
    m_http->set_keep_alive_max_count(1);
    // The library takes ownership of the queue and deletes it, hence the plain new.
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    m_http->set_keep_alive_timeout(kFirstBytesSeconds);
    m_http->set_payload_max_length(kMaxBody);
    m_http->set_read_timeout(kFirstBytesSeconds, 0);
    m_http->set_write_timeout(10, 0);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    // Runs once the head has been read and before the body is. Handled ends the request there;
    // Unhandled lets it go on to the handlers below.
    m_http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return StallBeforeBody(request, response) ? httplib::Server::HandlerResponse::Handled
                                                  : httplib::Server::HandlerResponse::Unhandled;
    });
    // Every path goes to the one handler, because m_router, not the library, chooses the route and
    // tells 404 from 405.
    m_http->Get(".*", handler);
    m_http->Post(".*", handler);
    m_http->Delete(".*", handler);
    m_http->Put(".*", handler);
    // Both ways of binding end in m_port: the port in use, or a negative value on failure, which
    // the test below turns into an error.
    if (m_options.port == 0) {
        m_port = m_http->bind_to_any_port(m_options.bindAddress);
    } else {
        m_port = m_http->bind_to_port(m_options.bindAddress, m_options.port) ? m_options.port : -1;
    }
    if (m_port <= 0) {
        error = "cannot listen on " + m_options.bindAddress + ":" + std::to_string(m_options.port);
        m_http.reset();
        return false;
    }
    // Cleared before the thread starts. Cleared after it, this could wipe out the true of a
    // listener that ended at once, and the loop below would never end.
    m_listenerDone = false;
    m_listener = std::thread([this] {
        m_http->listen_after_bind();
        m_listenerDone = true;
    });
    // The HTTP library drops a stop that comes before its accept loop has begun: Start returns
    // once the loop runs (or has ended), so that a Stop right after it is never lost.
    while (!m_http->is_running() && !m_listenerDone) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Ends the held answers first, then the HTTP server, then the listener thread. The library waits
// for its workers when it stops, so without the first step a held answer would delay the join for
// its whole time. The server object goes last because the listener thread uses it. A second call,
// such as the destructor's after an explicit Stop, finds nothing left to do.
void CServiceServer::Stop()
{
    {
        // The flag is set under the lock so that a waiter between testing its condition and
        // falling asleep cannot miss the signal.
        std::lock_guard<std::mutex> guard(m_stopLock);
        m_stopping = true;
    }
    m_stopSignal.notify_all();
    if (m_http) {
        m_http->stop();
    }
    if (m_listener.joinable()) {
        m_listener.join();
    }
    m_http.reset();
}

void CServiceServer::OpenData()
{
    std::filesystem::create_directories(m_options.dataFolder);
    std::lock_guard<std::mutex> guard(m_dataLock);
    m_db.Open((std::filesystem::path(m_options.dataFolder) / "devservice.db").string());
    // Data stored under another schema version is not converted: it is dropped and replaced by the
    // sample data, just as with reset.
    if (m_options.reset || GetSchemaVersion(m_db) != kSchemaVersion) {
        CTransaction transaction(m_db);
        DropSchema(m_db);
        CreateSchema(m_db);
        WriteSampleData(m_db, m_clock.Now());
        transaction.Commit();
    }
}

// Rebuilds the data while the server runs. It takes m_dataLock for the whole rebuild, so no route
// sees a half-filled database, and its caller must not hold that lock already.
void CServiceServer::ResetData()
{
    std::lock_guard<std::mutex> guard(m_dataLock);
    CTransaction transaction(m_db);
    DropSchema(m_db);
    CreateSchema(m_db);
    WriteSampleData(m_db, m_clock.Now());
    transaction.Commit();
}

// Compares names without their ports and without regard to case. The first match wins: if the
// service and picture names are the same host, the kind is Service. A host that matches none of
// them is Any.
HostKind CServiceServer::GetHostKind(std::string_view hostHeader) const
{
    const std::string host = WithoutPort(hostHeader);
    const HostNames& names = m_options.hosts;
    if (host == WithoutPort(names.service)) {
        return HostKind::Service;
    }
    if (host == WithoutPort(names.photoUpload)) {
        return HostKind::PhotoUpload;
    }
    if (host == WithoutPort(names.blogUpload)) {
        return HostKind::BlogUpload;
    }
    if (host == WithoutPort(names.picture) || host == WithoutPort(names.pictureAddress)) {
        return HostKind::Picture;
    }
    return HostKind::Any;
}

// Finds the member logged in with this key; Answer takes an empty result as no login. The table is
// searched by the key's hash, not by the key. It takes m_dataLock, so it must not be called with
// that lock held.
std::string CServiceServer::FindSessionMember(std::string_view key)
{
    if (key.empty()) {
        return std::string();
    }
    std::lock_guard<std::mutex> guard(m_dataLock);
    return m_db.QueryRow("SELECT member FROM sessions WHERE key_hash = ?", {HashSessionKey(key)})
        .Get("member");
}

// True when the whole time has passed, false when a stop or a release ended the wait.
bool CServiceServer::WaitUnlessStopping(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_stopLock);
    // A counter instead of a flag, so that nobody has to reset it. A wait that began at 3 ends
    // when a release makes it 4; one that begins after that remembers 4 and waits for the next
    // release.
    const unsigned releases = m_releases;
    return !m_stopSignal.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                  [this, releases] { return m_stopping || m_releases != releases; });
}

void CServiceServer::ReleaseHeldAnswers()
{
    {
        std::lock_guard<std::mutex> guard(m_stopLock);
        ++m_releases;
    }
    m_stopSignal.notify_all();
}

void CServiceServer::Dispatch(const httplib::Request& request, httplib::Response& response)
{
    // Without a '?' the position is npos, and substr then takes the whole target as the path.
    // "/a/b?c=1" gives "/a/b" and "c=1".
    const std::size_t question = request.target.find('?');
    const std::string path = request.target.substr(0, question);
    const std::string query =
        question == std::string::npos ? std::string() : request.target.substr(question + 1);
    CAnswer answer;
    bool cut = false;
    try {
        // Admin paths are taken out first, so host names, logins and faults do not apply to them,
        // and a fault in force cannot block its own removal.
        if (path.rfind(kAdminPrefix, 0) == 0) {
            const std::string refusal = CheckAdminCaller(
                request.remote_addr, request.get_header_value("Host"), request.get_header_value("Origin"),
                request.get_header_value("Content-Type"), m_port);
            // The size of the prefix array counts its closing zero, hence the - 1:
            // "/__admin/fault" leaves "fault".
            answer = refusal.empty() ? AnswerAdmin(request, path.substr(sizeof(kAdminPrefix) - 1))
                                     : TextAnswer(403, refusal + "\n");
        } else {
            const std::vector<std::string> segments = SplitPath(path);
            std::map<std::string, std::string> params;
            bool pathKnown = false;
            const Route* route = m_router.Find(GetHostKind(request.get_header_value("Host")), request.method,
                                               segments, params, pathKnown);
            if (route == nullptr) {
                // 405 when the router knows the path but has no route for this method, 404 when
                // the path itself is unknown.
                answer = StatusAnswer(pathKnown ? 405 : 404, answer_text::kBadRequest);
            } else {
                CCallContext call(m_db, m_clock, m_options.hosts);
                call.SetParams(std::move(params));
                std::map<std::string, std::string> raw;
                // Query values stay encoded here: the routes read them as text (UTF-8 or CP949).
                std::size_t at = 0;
                // "a=1&b" gives a the value "1" and b an empty one; a repeated name keeps its last
                // value. After the last pair at is one past the query's size, which ends the loop.
                // The test for an empty query keeps it from adding an entry with an empty name.
                while (at <= query.size() && !query.empty()) {
                    std::size_t end = query.find('&', at);
                    if (end == std::string::npos) {
                        end = query.size();
                    }
                    const std::string pair = query.substr(at, end - at);
                    const std::size_t equals = pair.find('=');
                    // Names are decoded after the split, so an encoded '&' or '=' inside one does
                    // not divide it.
                    raw[DecodePercent(pair.substr(0, equals), true)] =
                        equals == std::string::npos ? std::string() : pair.substr(equals + 1);
                    at = end + 1;
                }
                call.SetQuery(std::move(raw));
                call.SetRawBody(request.body);
                for (const auto& [field, file] : request.files) {
                    call.AddFile(UploadedFile{field, file.filename, file.content});
                }
                answer = Answer(*route, call, request.method, std::string_view(path).substr(1),
                                request.get_header_value("AUTH-ORIVO"), cut);
            }
        }
    } catch (const std::exception& failure) {
        // A route that throws costs its own call a 500 and leaves the server running. The cut is
        // taken back so that this answer goes out whole.
        Log(std::string("error: ") + failure.what());
        answer = StatusAnswer(500, answer_text::kUnavailable);
        cut = false;
    }
    WriteAnswer(answer, cut, response);
    RecordCall(request, path, answer.status, cut ? " (cut)" : "");
}

// Acts on faults that strike before the body is read. True means that the request has been
// answered and recorded here, and Dispatch does not see it.
bool CServiceServer::StallBeforeBody(const httplib::Request& request, httplib::Response& response)
{
    const std::string path = request.target.substr(0, request.target.find('?'));
    // The test for a waiting fault of this kind spares ordinary requests the session lookup below,
    // which takes m_dataLock.
    if (path.empty() || path.rfind(kAdminPrefix, 0) == 0 || !m_faults.HasFaultOf(FaultMoment::Head)) {
        return false;
    }
    const std::optional<Fault> fault =
        m_faults.Take(request.method, std::string_view(path).substr(1),
                      FindSessionMember(request.get_header_value("AUTH-ORIVO")), FaultMoment::Head);
    if (!fault) {
        return false;
    }
    // The HTTP library has read the head and what its first read brought of the body; the rest
    // stays unread in the connection, and its sender finds no more room.
    HoldAnswer(fault->delayMs);
    CAnswer answer = StatusAnswer(503, answer_text::kUnavailable);
    WriteAnswer(answer, false, response);
    RecordCall(request, path, answer.status, " (stalled)");
    return true;
}

// Waits as WaitUnlessStopping does and passes on its result, while m_heldAnswers counts the
// answers being held at the moment.
bool CServiceServer::HoldAnswer(int milliseconds)
{
    m_heldAnswers.fetch_add(1, std::memory_order_acq_rel);
    const bool waited = WaitUnlessStopping(milliseconds);
    m_heldAnswers.fetch_sub(1, std::memory_order_acq_rel);
    return waited;
}

void CServiceServer::RecordCall(const httplib::Request& request, const std::string& path, int status,
                                const char* note)
{
    if (m_options.recordCalls) {
        std::lock_guard<std::mutex> guard(m_receivedLock);
        // Keeps whether a key was sent, not the key itself, and just the start of the body, so
        // that large uploads are not stored whole.
        m_received.push_back(ReceivedCall{request.method, path, status, request.target,
                                          request.get_header_value("Host"), request.has_header("AUTH-ORIVO"),
                                          request.body.substr(0, kReceivedBodyStart)});
    }
    Log(request.method + " " + request.get_header_value("Host") + path + " " + std::to_string(status) + note);
}

// Decides a routed call in a fixed order: login, fault, block, route. A fault is thus used up even
// when the member is blocked, but not when the login fails.
CAnswer CServiceServer::Answer(const Route& route, CCallContext& call, std::string_view method,
                               std::string_view path, std::string_view key, bool& cut)
{
    if (route.access != Access::Public) {
        call.SetMember(FindSessionMember(key));
        if (call.GetMember().empty()) {
            return StatusAnswer(401, answer_text::kNeedsLogin);
        }
    }
    // Taken before m_dataLock is locked, so that a late answer waits without holding up the other
    // calls. On a public route the member is still empty here.
    const std::optional<Fault> fault = m_faults.Take(method, path, call.GetMember());
    if (fault) {
        switch (fault->kind) {
        case FaultKind::Refuse: {
            CAnswer answer = StatusAnswer(
                fault->status, fault->description.empty() ? answer_text::kUnavailable : fault->description);
            if (!fault->reason.empty()) {
                answer.headers.emplace_back("UNAUTHORIZED-REASON", fault->reason);
            }
            return answer;
        }
        case FaultKind::NoContent:
            return NoContentAnswer();
        // Blocks the member in the database, not just for this answer: later calls to member
        // routes are refused by the check below until the block is lifted.
        case FaultKind::Block: {
            std::lock_guard<std::mutex> guard(m_dataLock);
            return MakeBlockAnswer(call, BlockMember(m_db, call.GetMember(), call.GetStamp()),
                                   answer_text::kBlocked);
        }
        case FaultKind::Late:
            // A wait that was cut short gives 503 and the route does not run; after a full wait
            // the call goes on as usual.
            if (!HoldAnswer(fault->delayMs)) {
                return StatusAnswer(503, answer_text::kUnavailable);
            }
            break;
        case FaultKind::Cut:
            // The route still runs in full and its changes stay; WriteAnswer then drops the
            // connection halfway through the body.
            cut = true;
            break;
        case FaultKind::Malformed:
            return XmlAnswer("<?xml version=\"1.0\" encoding=\"utf-8\"?><data><userid>broken<");
        case FaultKind::Bare: {
            CAnswer answer = NoContentAnswer();
            answer.status = fault->status;
            return answer;
        }
        // No answer is chosen here: the route runs first, and ReshapeAnswer below is given the
        // fault together with the route's answer.
        case FaultKind::Truncated:
        case FaultKind::Empty:
        case FaultKind::Long:
        case FaultKind::Large:
        case FaultKind::Replace:
        case FaultKind::Stall:
            break;
        }
    }
    // Held from the block check to the end of the handler, so calls use the database one at a time
    // and a block cannot come between the two. A handler must therefore not reach anything that
    // locks m_dataLock again.
    std::lock_guard<std::mutex> guard(m_dataLock);
    if (route.access == Access::Member) {
        if (const std::optional<BlockState> block = GetBlock(m_db, call.GetMember())) {
            return MakeBlockAnswer(call, *block, answer_text::kBlocked);
        }
    }
    CAnswer answer = route.handler(call);
    if (fault) {
        ReshapeAnswer(*fault, answer);
    }
    return answer;
}

// The admin paths (loopback only), answered in plain text:
//   GET  status                      the faults in force and the blocked members
//   POST fault   (a fault form)      adds a fault (FaultPlan.h)
//   POST clear                       removes every fault
//   POST block   member=ID           blocks the member; answers "code digits"
//   GET  captcha?member=ID           the blocked member's "code digits"
//   POST release member=ID           lifts the member's block
//   POST version appid=ID&version=V  the latest version the version check answers
//   POST captcha-release status=N    the status that tells a right captcha answer (202 at first;
//                                    200 answers without the error document)
//   POST story-count member=ID&count=N  the photo-story count the member's home page announces
//   POST reset                       the sample data again (every key is then invalid)
CAnswer CServiceServer::AnswerAdmin(const httplib::Request& request, std::string_view path)
{
    const std::size_t question = request.target.find('?');
    // Values may come in the query or the body, and the body wins: member=a in the query with
    // member=b in the body means b.
    std::map<std::string, std::string> form =
        ParseForm(question == std::string::npos ? std::string() : request.target.substr(question + 1));
    for (auto& [name, value] : ParseForm(request.body)) {
        form[name] = value;
    }
    // Without a member this adds an empty entry. The reference stays valid when later form[...]
    // lookups add more, because a std::map does not move its entries.
    const std::string& member = form["member"];
    const bool post = request.method == "POST";
    if (path == "status" && !post) {
        std::ostringstream text;
        for (const Fault& fault : m_faults.GetFaults()) {
            text << "fault " << CFaultPlan::Describe(fault) << '\n';
        }
        std::lock_guard<std::mutex> guard(m_dataLock);
        for (const CRow& row : m_db.Query("SELECT member, code, answer FROM blocks ORDER BY member")) {
            text << "blocked " << row.Get("member") << ' ' << row.Get("code") << ' ' << row.Get("answer")
                 << '\n';
        }
        return TextAnswer(200, text.str());
    }
    if (path == "fault" && post) {
        Fault fault;
        std::string error;
        // The fault form is read as raw text from one place, not from the merged form: the query
        // if there is a '?', else the body.
        if (!CFaultPlan::ReadFault(question == std::string::npos ? request.body
                                                                 : request.target.substr(question + 1),
                                   fault, error)) {
            return TextAnswer(400, error + "\n");
        }
        // Described before the move below empties the fault.
        const std::string description = CFaultPlan::Describe(fault);
        m_faults.Add(std::move(fault));
        return TextAnswer(200, "fault " + description + "\n");
    }
    if (path == "clear" && post) {
        m_faults.Clear();
        return TextAnswer(200, "cleared\n");
    }
    // Must stay above the lock below: ResetData locks m_dataLock itself, and a std::mutex cannot
    // be locked twice by one thread.
    if (path == "reset" && post) {
        ResetData();
        return TextAnswer(200, "reset\n");
    }
    std::lock_guard<std::mutex> guard(m_dataLock);
    if ((path == "block" && post) || (path == "captcha" && !post) || (path == "release" && post)) {
        if (GetMember(m_db, member).IsEmpty()) {
            return TextAnswer(404, "no member " + member + "\n");
        }
        if (path == "release") {
            ReleaseMember(m_db, member);
            return TextAnswer(200, "released\n");
        }
        // "block" makes a block and shows its code at once; "captcha" just reads the stored one,
        // and a member without one gets the 404 below.
        const std::optional<BlockState> block =
            path == "block" ? BlockMember(m_db, member, FormatStamp(m_clock.Now())) : GetBlock(m_db, member);
        if (!block) {
            return TextAnswer(404, member + " is not blocked\n");
        }
        return TextAnswer(200, block->code + " " + block->answer + "\n");
    }
    if (path == "captcha-release" && post) {
        // atoi gives 0 for a missing or unreadable status, which the range check then refuses.
        const int status = std::atoi(form["status"].c_str());
        if (status < 200 || status > 299) {
            return TextAnswer(400, "a release is told with a status of 200 to 299\n");
        }
        SetCaptchaReleaseStatus(m_db, status);
        return TextAnswer(200, "captcha-release " + std::to_string(status) + "\n");
    }
    if (path == "story-count" && post) {
        long long count = 0;
        if (!ReadNumber(form["count"], count)) {
            return TextAnswer(400, "a story count is a number of 0 or more\n");
        }
        // Checked first, so that no count is stored for a member who does not exist.
        if (GetMember(m_db, member).IsEmpty()) {
            return TextAnswer(404, "no member " + member + "\n");
        }
        SetToldStoryCount(m_db, member, count);
        return TextAnswer(200, "story-count " + member + " " + std::to_string(count) + "\n");
    }
    if (path == "version" && post) {
        // The update is also the lookup: 0 changed rows means that no application has this appid.
        // A new one is not added.
        if (m_db.Run("UPDATE versions SET version = ? WHERE appid = ?", {form["version"], form["appid"]}) ==
            0) {
            return TextAnswer(404, "no application " + form["appid"] + "\n");
        }
        return TextAnswer(200, "version " + form["appid"] + " " + form["version"] + "\n");
    }
    return TextAnswer(404, "no such admin path\n");
}

std::vector<CServiceServer::ReceivedCall> CServiceServer::GetReceivedCalls() const
{
    // The list is copied under the lock, so the caller may read it while workers go on adding
    // calls.
    std::lock_guard<std::mutex> guard(m_receivedLock);
    return m_received;
}

void CServiceServer::Log(const std::string& line)
{
    if (!m_options.log) {
        return;
    }
    // Keeps the lines of different worker threads from running into each other.
    std::lock_guard<std::mutex> guard(m_logLock);
    std::cerr << "devservice: " << line << '\n';
}

} // namespace devservice
