// The answer route, from the body bytes of a guestbook list answer to its records, against expat
// building the same records from the same bytes, at the sizes a page can hold: 10 entries (a page
// of the service), 30, and 100 (each entry with its reply: the 200 records a page may hold at
// most). Apart, an answer over the call's byte limit, refused.
//
// The route. Ours, as the program runs it: a screen released first (not timed), then the
// request's own OnResponse on an answer already split into head and body, on a new thread as the
// request manager starts one for each call (UTF-8 body -> the parser's ANSI buffer -> parse ->
// records). The peer: one expat parser, reset between documents, its element names looked up in
// a hash map built once, character data gathered in one reused buffer and converted from UTF-8
// straight into the record's fields, entries moved into their lists. Both records are compared
// before anything is timed. Both sides are timed by the CPU time of the thread that parses, around
// the same work: the records built, then freed. The ratio of medians per size and the time per
// entry end the run.
//
// The refusal: an answer of 10,000 entries (7.4 MB) over the 4 MB a call reads. Ours, as the
// request manager runs it: the call built, then on a new thread its client (kept from call to
// call) with the call's byte limit exchanges with a loopback server, refuses the body at the
// answer's head, and the request reads what came as a malformed answer. The peer: libcurl with one
// easy handle and the same limit (CURLOPT_MAXFILESIZE_LARGE), which fails the transfer at the
// head's Content-Length. Real time, a new connection each time on both sides; each side's page
// faults per refusal besides.
#include "CurlClient.h"
#include "platform/CodePage.h"
#include "platform/Winsock.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/RequestManager.h"
#include "service/http/HttpClient.h"
#include "service/http/HttpResponse.h"
#include "support/LocalServiceHosts.h"
#include "support/ScriptedServer.h"

#include "GuestbookAnswer.h"
#include "PageFaults.h"
#include "RatioReporter.h"
#include "ScreenRelease.h"
#include "ThreadFloor.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include <time.h>

namespace {

// Each entry comes with its reply, so the fullest page holds half the records a page may hold.
constexpr int kFullestPage = CApiRequest::kPageRecordLimit / 2;
constexpr int kSizes[] = {10, 30, kFullestPage};
// Over the call's byte limit.
constexpr int kOversizedEntries = 10000;

// What the expat peer does with each element.
enum class Target
{
    Container,
    ResultNumber,
    ResultText,
    ResultYesFlag,
    EntryNumber,
    EntryFlag,
    EntryText,
    ReplyNumber,
    ReplyFlag,
    ReplyText,
};

struct Element
{
    Target target;
    int CGuestbookListResult::*resultNumber = nullptr;
    CString CGuestbookListResult::*resultText = nullptr;
    int CGuestbookEntryItem::*entryNumber = nullptr;
    CString CGuestbookEntryItem::*entryText = nullptr;
    int CGuestbookReplyItem::*replyNumber = nullptr;
    CString CGuestbookReplyItem::*replyText = nullptr;
    bool beginsEntry = false; // "is_secret": closes the entry before it
    bool endsEntry = false;   // "vi": closes the last entry
    bool endsReply = false;   // "reply_voice_flag": closes a reply
};

class CExpatGuestbookParser
{
public:
    CExpatGuestbookParser() : m_parser(XML_ParserCreate("UTF-8"))
    {
        using R = CGuestbookListResult;
        using E = CGuestbookEntryItem;
        using P = CGuestbookReplyItem;
        for (const char* name : {"data", "vi", "vi_reply_cnt", "vi_reply"}) {
            m_elements[name] = {.target = Target::Container};
        }
        m_elements["tot_num"] = {.target = Target::ResultNumber, .resultNumber = &R::tot_num};
        m_elements["tot_page"] = {.target = Target::ResultNumber, .resultNumber = &R::tot_page};
        m_elements["p_page"] = {.target = Target::ResultNumber, .resultNumber = &R::p_page};
        m_elements["p_vi_num"] = {.target = Target::ResultNumber, .resultNumber = &R::p_vi_num};
        m_elements["new_cnt"] = {.target = Target::ResultNumber, .resultNumber = &R::new_cnt};
        m_elements["visitbook_notice"] = {.target = Target::ResultText, .resultText = &R::visitbook_notice};
        m_elements["ie_flag"] = {.target = Target::ResultYesFlag, .resultNumber = &R::ie_flag};
        m_elements["is_secret"] = {
            .target = Target::EntryFlag, .entryNumber = &E::is_secret, .beginsEntry = true};
        m_elements["search_year"] = {.target = Target::EntryNumber, .entryNumber = &E::search_year};
        m_elements["year_no"] = {.target = Target::EntryNumber, .entryNumber = &E::year_no};
        m_elements["list_no"] = {.target = Target::EntryNumber, .entryNumber = &E::list_no};
        m_elements["item_seq"] = {.target = Target::EntryText, .entryText = &E::item_seq};
        m_elements["write_dt"] = {.target = Target::EntryText, .entryText = &E::write_dt};
        m_elements["writer_id"] = {.target = Target::EntryText, .entryText = &E::writer_id};
        m_elements["writer_nm"] = {.target = Target::EntryText, .entryText = &E::writer_nm};
        m_elements["content"] = {.target = Target::EntryText, .entryText = &E::content};
        m_elements["reply_no"] = {.target = Target::ReplyNumber, .replyNumber = &P::reply_no};
        m_elements["reply_item_seq"] = {.target = Target::ReplyText, .replyText = &P::reply_item_seq};
        m_elements["reply_writer_id"] = {.target = Target::ReplyText, .replyText = &P::reply_writer_id};
        m_elements["reply_writer_nm"] = {.target = Target::ReplyText, .replyText = &P::reply_writer_nm};
        m_elements["reply_write_dt"] = {.target = Target::ReplyText, .replyText = &P::reply_write_dt};
        m_elements["reply_content"] = {.target = Target::ReplyText, .replyText = &P::reply_content};
        m_elements["deco_type"] = {.target = Target::ReplyText, .replyText = &P::deco_type};
        m_elements["reply_voice_flag"] = {
            .target = Target::ReplyFlag, .replyNumber = &P::reply_voice_flag, .endsReply = true};
        m_elements["vi"].endsEntry = true;
        m_text.reserve(4096);
    }

    ~CExpatGuestbookParser() { XML_ParserFree(m_parser); }
    CExpatGuestbookParser(const CExpatGuestbookParser&) = delete;
    CExpatGuestbookParser& operator=(const CExpatGuestbookParser&) = delete;

    bool Parse(const char* body, int length, CGuestbookListResult& result)
    {
        result.Clear();
        m_entry.Clear();
        m_reply.Clear();
        m_result = &result;
        m_entryBegun = false;
        m_current = nullptr;
        XML_ParserReset(m_parser, "UTF-8");
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, OnStart, OnEnd);
        XML_SetCharacterDataHandler(m_parser, OnCharacters);
        return XML_Parse(m_parser, body, length, XML_TRUE) == XML_STATUS_OK;
    }

private:
    static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        auto* self = static_cast<CExpatGuestbookParser*>(data);
        const auto found = self->m_elements.find(std::string_view(name));
        self->m_current = found != self->m_elements.end() ? &found->second : nullptr;
        self->m_text.clear();
        if (self->m_current != nullptr && self->m_current->beginsEntry) {
            if (self->m_entryBegun) {
                self->AppendEntry();
            }
            self->m_entryBegun = true;
        }
    }

    static void XMLCALL OnCharacters(void* data, const XML_Char* text, int length)
    {
        static_cast<CExpatGuestbookParser*>(data)->m_text.append(text, static_cast<std::size_t>(length));
    }

    static void XMLCALL OnEnd(void* data, const XML_Char* name)
    {
        auto* self = static_cast<CExpatGuestbookParser*>(data);
        const auto found = self->m_elements.find(std::string_view(name));
        if (found != self->m_elements.end()) {
            self->Store(found->second);
        }
        self->m_text.clear();
        self->m_current = nullptr;
    }

    void Store(const Element& element)
    {
        if (element.target != Target::Container && &element == m_current) {
            Write(element);
        }
        if (element.endsReply) {
            m_entry.replies.Add(std::move(m_reply));
            m_reply.Clear();
        }
        if (element.endsEntry) {
            AppendEntry();
        }
    }

    void Write(const Element& element)
    {
        switch (element.target) {
        case Target::Container:
            break;
        case Target::ResultNumber:
            m_result->*element.resultNumber = Number();
            break;
        case Target::ResultText:
            SetText(m_result->*element.resultText);
            break;
        case Target::ResultYesFlag:
            m_result->*element.resultNumber = m_text == "y" || m_text == "Y" ? 1 : 0;
            break;
        case Target::EntryNumber:
            m_entry.*element.entryNumber = Number();
            break;
        case Target::EntryFlag:
            m_entry.*element.entryNumber = Number() != 0;
            break;
        case Target::EntryText:
            SetText(m_entry.*element.entryText);
            break;
        case Target::ReplyNumber:
            m_reply.*element.replyNumber = Number();
            break;
        case Target::ReplyFlag:
            m_reply.*element.replyNumber = Number() != 0;
            break;
        case Target::ReplyText:
            SetText(m_reply.*element.replyText);
            break;
        }
    }

    int Number() const { return static_cast<int>(std::strtol(m_text.c_str(), nullptr, 10)); }

    void SetText(CString& field)
    {
        const int length = static_cast<int>(m_text.size());
        const int units = length > 0 ? MultiByteToWideChar(CP_UTF8, 0, m_text.data(), length,
                                                           field.GetBufferSetLength(length), length)
                                     : 0;
        field.ReleaseBuffer(units);
    }

    void AppendEntry()
    {
        m_result->entries.Add(std::move(m_entry));
        m_entry.Clear();
    }

    XML_Parser m_parser; // owned
    std::unordered_map<std::string_view, Element> m_elements;
    const Element* m_current = nullptr; // not owned: the element whose text is gathered
    std::string m_text;
    CGuestbookListResult* m_result = nullptr; // not owned
    CGuestbookEntryItem m_entry;
    CGuestbookReplyItem m_reply;
    bool m_entryBegun = false;
};

// The answer split into head and body, as the request manager hands it to OnResponse.
struct CSplitAnswer
{
    explicit CSplitAnswer(int entries)
    {
        const std::string& answer = guestbook_answer::GetAnswer(entries);
        response.Parse(reinterpret_cast<const BYTE*>(answer.data()), static_cast<int>(answer.size()));
    }

    CHttpResponse response;
};

bool IsSameReply(const CGuestbookReplyItem& a, const CGuestbookReplyItem& b)
{
    return a.reply_no == b.reply_no && a.reply_item_seq == b.reply_item_seq &&
           a.reply_writer_id == b.reply_writer_id && a.reply_writer_nm == b.reply_writer_nm &&
           a.reply_write_dt == b.reply_write_dt && a.reply_content == b.reply_content &&
           a.deco_type == b.deco_type && a.reply_voice_flag == b.reply_voice_flag;
}

bool IsSameEntry(const CGuestbookEntryItem& a, const CGuestbookEntryItem& b)
{
    if (a.is_secret != b.is_secret || a.search_year != b.search_year || a.year_no != b.year_no ||
        a.list_no != b.list_no || !(a.item_seq == b.item_seq) || !(a.write_dt == b.write_dt) ||
        !(a.writer_id == b.writer_id) || !(a.writer_nm == b.writer_nm) || !(a.content == b.content) ||
        a.replies.GetSize() != b.replies.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.replies.GetSize(); ++i) {
        if (!IsSameReply(a.replies[i], b.replies[i])) {
            return false;
        }
    }
    return true;
}

// Both routes build the same records from the same bytes, and the records hold every entry.
bool CheckSameRecords(int entries)
{
    CSplitAnswer answer(entries);
    CGuestbookListRequest request;
    request.OnResponse(&answer.response);
    const CGuestbookListResult& ours = request.GetList();
    CExpatGuestbookParser peer;
    CGuestbookListResult theirs;
    if (!peer.Parse(reinterpret_cast<const char*>(answer.response.GetBodyData()),
                    answer.response.GetBodyLength(), theirs)) {
        return false;
    }
    if (ours.tot_num != theirs.tot_num || ours.p_vi_num != theirs.p_vi_num ||
        ours.ie_flag != theirs.ie_flag || !(ours.visitbook_notice == theirs.visitbook_notice) ||
        ours.entries.GetSize() != entries || theirs.entries.GetSize() != entries) {
        return false;
    }
    for (int i = 0; i < entries; ++i) {
        if (!IsSameEntry(ours.entries[i], theirs.entries[i]) || ours.entries[i].replies.GetSize() != 1 ||
            ours.entries[i].content.IsEmpty()) {
            return false;
        }
    }
    return true;
}

// The CPU time of the calling thread, in seconds.
double GetThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Both routes over the same answer, each keeping what it keeps between calls: the program a new
// request per answer, as a screen makes one per call, on a new thread after a screen's release,
// the peer its parser and its result. Each timed call of one side follows an untimed call of the
// other, so that neither finds the caches and the allocator as its own previous call left them.
// Each run gives the CPU time in seconds of the records built and freed.
struct SAlternatingRoutes
{
    explicit SAlternatingRoutes(int entries) : answer(entries) {}

    double RunOurs()
    {
        double seconds = 0;
        std::thread worker([this, &seconds] {
            CGuestbookListRequest request;
            const double start = GetThreadSeconds();
            benchmark::DoNotOptimize(request.OnResponse(&answer.response));
            request.GetList().Clear();
            seconds = GetThreadSeconds() - start;
        });
        worker.join();
        return seconds;
    }
    double RunPeer()
    {
        const double start = GetThreadSeconds();
        benchmark::DoNotOptimize(peer.Parse(reinterpret_cast<const char*>(answer.response.GetBodyData()),
                                            answer.response.GetBodyLength(), result));
        result.Clear();
        return GetThreadSeconds() - start;
    }

    CSplitAnswer answer;
    CExpatGuestbookParser peer;
    CGuestbookListResult result;
};

CScreenRelease& GetScreens()
{
    static CScreenRelease screens;
    return screens;
}

void AnswerRoute(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    if (!CheckSameRecords(entries)) {
        state.SkipWithError("the two routes built different records");
        return;
    }
    SAlternatingRoutes routes(entries);
    for (auto _ : state) {
        routes.RunPeer();
        if (!GetScreens().ReleaseScreen()) {
            state.SkipWithError("the screen was not released");
            break;
        }
        state.SetIterationTime(routes.RunOurs());
    }
    state.SetItemsProcessed(state.iterations() * entries);
    state.counters["body_bytes"] = routes.answer.response.GetBodyLength();
}

void Expat(benchmark::State& state)
{
    SAlternatingRoutes routes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        routes.RunOurs();
        state.SetIterationTime(routes.RunPeer());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void AtPageSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int entries : kSizes) {
        benchmark->Arg(entries);
    }
}

BENCHMARK(AnswerRoute)->Apply(AtPageSizes)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(Expat)->Apply(AtPageSizes)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The loopback server answering every connection with the oversized answer, the service's host
// routed to it.
CScriptedServer& GetOversizedServer()
{
    static CScriptedServer server;
    static const bool routed = [] {
        server.SetAnswer(guestbook_answer::GetAnswer(kOversizedEntries));
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        return RouteLocalServiceHosts(server.GetPort());
    }();
    benchmark::DoNotOptimize(routed);
    return server;
}

void MakeGuestbookCall(CGuestbookListRequest& request)
{
    request.SetAuthToken(u"KEY-9");
    request.SetOwnerId(u"minji");
    request.SetWithReply(1);
    request.SetPage(1);
}

// The oversized answer's call as a screen makes it and the request manager runs it: built, then
// exchanged by the client the manager keeps, with the call's byte limit, and read by the request;
// on a new thread as the manager starts one for each call, or on the calling thread as the peer
// runs. True when the client refused the body at the head and the call failed as a malformed
// answer with no entries.
bool RefuseAsTheProgram(CHttpClient& client, CHttpResponse& response, bool onNewThread)
{
    CGuestbookListRequest request;
    MakeGuestbookCall(request);
    CHttpRequest message;
    if (!request.Build(&message)) {
        return false;
    }
    bool refused = false;
    const auto exchange = [&] {
        client.SetAnswerTimeLimit(CRequestManager::kAnswerTimeLimitMilliseconds);
        client.SetBodyLimit(request.GetAnswerBodyLimit());
        response.Reset();
        client.OpenSocket();
        const bool answered = client.Execute(message, response, CRequestManager::kAnswerWaitMilliseconds);
        client.CloseSocket();
        refused = answered && client.WasBodyRefused() && request.OnResponse(&response) == 1 &&
                  request.IsAnswerMalformed() && request.GetList().entries.GetSize() == 0;
    };
    if (onNewThread) {
        std::thread(exchange).join();
    } else {
        exchange();
    }
    return refused;
}

bool IsOverTheLimit()
{
    return guestbook_answer::GetAnswerBody(kOversizedEntries).size() >
           static_cast<std::size_t>(CGuestbookListRequest().GetAnswerBodyLimit());
}

void ProgramRefusal(benchmark::State& state, bool onNewThread)
{
    GetOversizedServer();
    if (!IsOverTheLimit()) {
        state.SkipWithError("the oversized answer is within the call's limit");
        return;
    }
    // Kept for the whole run, as the request manager keeps them for the program's life.
    static CHttpClient client;
    static CHttpResponse response;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool released = GetScreens().ReleaseScreen();
        state.ResumeTiming();
        const bool refused =
            CountPageFaults(state, faults, [&] { return RefuseAsTheProgram(client, response, onNewThread); });
        if (!released || !refused) {
            state.SkipWithError(released ? "the oversized answer was not refused"
                                         : "the screen was not released");
            break;
        }
    }
    state.counters["page_faults_per_refusal"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void LibcurlRefusal(benchmark::State& state)
{
    CScriptedServer& server = GetOversizedServer();
    CGuestbookListRequest request;
    MakeGuestbookCall(request);
    CHttpRequest message;
    request.Build(&message);
    // The handle and the body string live for the whole run, like the program's client.
    static CCurlClient curl("http://127.0.0.1:" + std::to_string(server.GetPort()) + "/" +
                                guestbook_answer::ToUtf8(message.GetPathAndQuery().GetString()),
                            {"Host: api.orivo.test", "Content-Type: TEXT/XML", "AUTH-ORIVO: KEY-9",
                             "User-Agent: windowsmobile||homyard||480x800", "Accept:"});
    curl.SetBodyLimit(request.GetAnswerBodyLimit());
    static std::string body;
    long faults = 0;
    for (auto _ : state) {
        const bool refused = CountPageFaults(state, faults, [&] { return curl.Get(body) == 0; }) &&
                             curl.WasBodyRefused() && body.empty();
        if (!refused) {
            state.SkipWithError("libcurl did not refuse the oversized answer");
            break;
        }
    }
    state.counters["page_faults_per_refusal"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(ProgramRefusal, OnItsThread, true)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ProgramRefusal, OnTheBenchThread, false)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LibcurlRefusal)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StartAndJoinEmptyThread)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        for (int entries : kSizes) {
            const std::string size = "/" + std::to_string(entries);
            reporter.PrintRatio("answer route / expat, " + std::to_string(entries) + " entries",
                                "AnswerRoute" + size, "Expat" + size);
            double ours = 0;
            double peer = 0;
            if (reporter.FindTime("AnswerRoute" + size, ours) && reporter.FindTime("Expat" + size, peer)) {
                std::printf("  per entry: %.3f us ours, %.3f us expat\n", ours * 1e6 / entries,
                            peer * 1e6 / entries);
            }
        }
        reporter.PrintRatio("an answer over the byte limit refused on the call's own thread, as the request "
                            "manager runs it / libcurl",
                            "ProgramRefusal/OnItsThread", "LibcurlRefusal");
        reporter.PrintRatio("  the same on the benchmark's thread, as libcurl runs / libcurl",
                            "ProgramRefusal/OnTheBenchThread", "LibcurlRefusal");
        reporter.PrintRatio("  an empty thread started and joined / libcurl", "StartAndJoinEmptyThread",
                            "LibcurlRefusal");
    });
}
