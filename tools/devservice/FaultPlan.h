// CFaultPlan: faults the stand-in plays on request, for tests of the program's failure paths.
// A fault is written as a form, "kind=late&path=hmyd.svc/&count=1&delay=12000":
//   kind      refuse   answer with the service's error document (status, description, and the
//                      refusal reason header when a reason is given)
//             block    block the calling member: this answer and every later one is the block
//                      answer with a captcha, until the captcha is answered
//             nocontent answer 204
//             late     wait `delay` milliseconds, then answer as usual
//             cut      announce the whole answer but send only its first half, then close
//             malformed answer 200 with a body that is not a whole XML document, and none of the
//                      call's headers
//             bare     answer with the status alone, without the error document (a refusal
//                      without description)
//             truncated answer 200 with the first half of the call's own body (its root never
//                      closed), announced with that length
//             empty    answer 200 with an empty body
//             long     the call's own answer with its first `element` in `times` copies
//             large    the call's own answer grown to `bytes` bytes: the text of its first
//                      `element` lengthened, or without an element a comment before its end
//             replace  the call's own answer with the content of its first `element` replaced by
//                      `text`, written as it stands (references and markup included)
//             stall    take the request's head and what the first read brings of its body (some
//                      4 KB), then neither read nor answer for `delay` milliseconds; then answer
//                      503 with the body unread (the connection is dropped under the caller)
//   path      the calls whose path (without its leading "/") starts with it; every call when
//             left out
//   method    GET, POST or DELETE; any when left out
//   member    the calls of this member; any when left out (a block needs a calling member)
//   count     how many answers it changes; until cleared when left out
//   skip      how many matching calls it lets pass as usual before it begins; 0 when left out
//   status    of a refusal or a bare answer (503), delay of a late answer or a stall in milliseconds
//             (12000; the program gives up after 10 seconds without an answer, or without the
//             service taking more of its request), description and reason of a refusal
//   element, times, bytes, text   of a long, large or replace answer (times 10000, bytes 10485760)
// The first fault that matches a call is used; its count goes down by one.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devservice {

enum class FaultKind
{
    Refuse,
    Block,
    NoContent,
    Late,
    Cut,
    Malformed,
    Bare,
    Truncated,
    Empty,
    Long,
    Large,
    Replace,
    Stall,
};

// When a fault meets a call: once the request's head has been read, before its body (a stall), or
// once the whole request is there, in place of the answer or on it (every other fault).
enum class FaultMoment
{
    Head,
    Answer,
};
FaultMoment GetFaultMoment(FaultKind kind);

struct Fault
{
    FaultKind kind = FaultKind::Refuse;
    std::string path;
    std::string method;
    std::string member;
    int count = -1;
    int skip = 0;
    int status = 503;
    int delayMs = 12000;
    std::string description;
    std::string reason;
    std::string element;
    int times = 10000;
    int bytes = 10 * 1024 * 1024;
    std::string text;
};

struct CAnswer;
// Gives the answer the body a truncated, empty, long, large or replace fault asks for; any other fault
// leaves it as it is.
void ReshapeAnswer(const Fault& fault, CAnswer& answer);

class CFaultPlan
{
public:
    // Reads a fault form; false with a reason when it does not read.
    static bool ReadFault(std::string_view form, Fault& fault, std::string& error);
    // The fault as a form, the way ReadFault reads it.
    static std::string Describe(const Fault& fault);

    void Add(Fault fault);
    void Clear();
    // The first fault of the moment matching the call, its count taken down (and dropped at zero).
    std::optional<Fault> Take(std::string_view method, std::string_view path, std::string_view member,
                              FaultMoment moment = FaultMoment::Answer);
    std::vector<Fault> GetFaults() const;
    // Whether a fault of the moment is in force.
    bool HasFaultOf(FaultMoment moment) const;
    // How many calls a fault changed since the plan was made.
    std::size_t GetTakenCount() const;

private:
    mutable std::mutex m_lock;
    std::vector<Fault> m_faults;
    std::size_t m_taken = 0;
};

} // namespace devservice
