/*
 * Keeps an ordered list of faults to play on calls and carries out those that alter an answer's
 * body. ReadFault turns form text into a fault and Describe writes one back as such text; neither
 * touches the list. Add, Take and the other list methods share it under one mutex, and Take hands
 * a call at most one fault, using up its skip and count. ReshapeAnswer then edits the finished
 * answer, finding elements by plain text search rather than by parsing the XML.
 */
#include "FaultPlan.h"

#include "Answer.h"
#include "CallContext.h"
#include "FormText.h"

#include <algorithm>

namespace devservice {

namespace {

// Read in both directions, by ReadFault from name to kind and by Describe from kind to name. A new
// kind needs a row here, and its name in the error text of ReadFault, which is kept by hand.
struct KindName
{
    FaultKind kind;
    const char* name;
};

constexpr KindName kKinds[] = {
    {FaultKind::Refuse, "refuse"},
    {FaultKind::Block, "block"},
    {FaultKind::NoContent, "nocontent"},
    {FaultKind::Late, "late"},
    {FaultKind::Cut, "cut"},
    {FaultKind::Malformed, "malformed"},
    {FaultKind::Bare, "bare"},
    {FaultKind::Truncated, "truncated"},
    {FaultKind::Empty, "empty"},
    {FaultKind::Long, "long"},
    {FaultKind::Large, "large"},
    {FaultKind::Replace, "replace"},
    {FaultKind::Stall, "stall"},
};

// Leaves value untouched on failure. The bounds must fit an int, because the number is narrowed
// after the check.
bool ReadBounded(const std::string& text, long long low, long long high, int& value)
{
    long long read = 0;
    if (!ReadNumber(text, read) || read < low || read > high) {
        return false;
    }
    value = static_cast<int>(read);
    return true;
}

// Bytes outside the short list become % and two hex digits, so a space gives %20 and & gives %26
// and neither can break up the form. The slash is kept, which leaves paths legible.
std::string EncodeFormValue(std::string_view text)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Made unsigned first: with a signed char, a byte of UTF-8 text would be negative and
        // index before the digits.
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0x0F];
        }
    }
    return out;
}

} // namespace

// Collects into a local fault and hands it over only at the end, so the caller's fault is
// unchanged when any field is refused. An unknown field name is an error too, which catches
// misspelt ones.
bool CFaultPlan::ReadFault(std::string_view form, Fault& fault, std::string& error)
{
    Fault read;
    bool kindGiven = false;
    for (const auto& [name, value] : ParseForm(form)) {
        bool good = true;
        if (name == "kind") {
            good = false;
            for (const KindName& kind : kKinds) {
                if (value == kind.name) {
                    read.kind = kind.kind;
                    good = true;
                }
            }
            kindGiven = good;
        } else if (name == "path") {
            // One leading slash is dropped, since Take compares with paths by prefix: "/hmyd.svc"
            // and "hmyd.svc" mean the same.
            read.path = value.size() > 0 && value.front() == '/' ? value.substr(1) : value;
        } else if (name == "method") {
            good = value == "GET" || value == "POST" || value == "DELETE";
            read.method = value;
        } else if (name == "member") {
            read.member = value;
        } else if (name == "count") {
            // The form cannot ask for 0. A fault without this field keeps the default of Fault,
            // and Take never uses up a count that is not positive.
            good = ReadBounded(value, 1, 1000000, read.count);
        } else if (name == "skip") {
            good = ReadBounded(value, 0, 1000000, read.skip);
        } else if (name == "status") {
            good = ReadBounded(value, 100, 599, read.status);
        } else if (name == "delay") {
            good = ReadBounded(value, 0, 600000, read.delayMs);
        } else if (name == "description") {
            read.description = value;
        } else if (name == "reason") {
            read.reason = value;
        } else if (name == "element") {
            read.element = value;
        } else if (name == "times") {
            good = ReadBounded(value, 1, 1000000, read.times);
        } else if (name == "text") {
            read.text = value;
        } else if (name == "bytes") {
            // The upper bound is 268435456, which still fits the int field.
            good = ReadBounded(value, 1, 256 * 1024 * 1024, read.bytes);
        } else {
            good = false;
        }
        if (!good) {
            error = "cannot read " + name + "=" + value;
            return false;
        }
    }
    if (!kindGiven) {
        error =
            "a fault needs "
            "kind=refuse|block|nocontent|late|cut|malformed|bare|truncated|empty|long|large|replace|stall";
        return false;
    }
    fault = std::move(read);
    return true;
}

// Writes only what matters for the kind: a status for Refuse and Bare, a delay for Late and Stall,
// times for Long, bytes for Large. Values are encoded so that the text can be read as a form.
std::string CFaultPlan::Describe(const Fault& fault)
{
    std::string text = "kind=";
    for (const KindName& kind : kKinds) {
        if (kind.kind == fault.kind) {
            text += kind.name;
        }
    }
    const auto add = [&text](const char* name, const std::string& value) {
        // An empty value means "leave out"; the conditional calls below pass an empty string for
        // fields that do not apply.
        if (!value.empty()) {
            text += std::string("&") + name + "=" + EncodeFormValue(value);
        }
    };
    add("path", fault.path);
    add("method", fault.method);
    add("member", fault.member);
    add("count", fault.count >= 0 ? std::to_string(fault.count) : std::string());
    add("skip", fault.skip > 0 ? std::to_string(fault.skip) : std::string());
    add("status", fault.kind == FaultKind::Refuse || fault.kind == FaultKind::Bare
                      ? std::to_string(fault.status)
                      : std::string());
    add("delay", fault.kind == FaultKind::Late || fault.kind == FaultKind::Stall
                     ? std::to_string(fault.delayMs)
                     : std::string());
    add("description", fault.description);
    add("reason", fault.reason);
    add("element", fault.element);
    add("times", fault.kind == FaultKind::Long ? std::to_string(fault.times) : std::string());
    add("bytes", fault.kind == FaultKind::Large ? std::to_string(fault.bytes) : std::string());
    add("text", fault.text);
    return text;
}

void CFaultPlan::Add(Fault fault)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_faults.push_back(std::move(fault));
}

void CFaultPlan::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_faults.clear();
}

// The one place that assigns kinds to moments. Take and HasFaultOf both go by it, so a fault is
// never handed out at the other moment.
FaultMoment GetFaultMoment(FaultKind kind)
{
    return kind == FaultKind::Stall ? FaultMoment::Head : FaultMoment::Answer;
}

// Gives the first fault, in the order of adding, that fits the call. With skip 2 and count 1, two
// fitting calls pass, the third gets the fault and the fault is gone.
std::optional<Fault> CFaultPlan::Take(std::string_view method, std::string_view path, std::string_view member,
                                      FaultMoment moment)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        const Fault& fault = *it;
        // An empty method or member fits any call, and path is a prefix, so "hmyd.svc/ji" fits
        // "hmyd.svc/jiwoo/mydiary". Block applies only to a call that has a member.
        if (GetFaultMoment(fault.kind) != moment || (!fault.method.empty() && fault.method != method) ||
            path.substr(0, fault.path.size()) != fault.path ||
            (!fault.member.empty() && fault.member != member) ||
            (fault.kind == FaultKind::Block && member.empty())) {
            continue;
        }
        if (it->skip > 0) {
            // A call the fault lets pass before it begins: no later fault is asked either.
            --it->skip;
            return std::nullopt;
        }
        // A copy, because fault refers into the list and the erase below would leave it dangling.
        Fault taken = fault;
        ++m_taken;
        // A count of 3 reaches 0 at the third taking and removes the fault. One that is not
        // positive is never lowered and stays until Clear.
        if (it->count > 0 && --it->count == 0) {
            m_faults.erase(it);
        }
        return taken;
    }
    return std::nullopt;
}

// Returns a copy made under the lock; skip and count in it are what is left, not what was first
// asked for.
std::vector<Fault> CFaultPlan::GetFaults() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_faults;
}

// Tells only that such a fault is listed, not that it fits a given call. Another thread may use it
// up afterwards, so Take has the last word.
bool CFaultPlan::HasFaultOf(FaultMoment moment) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return std::any_of(m_faults.begin(), m_faults.end(),
                       [moment](const Fault& fault) { return GetFaultMoment(fault.kind) == moment; });
}

// Counts the faults handed out, not the calls let pass by skip. Clear does not reset it.
std::size_t CFaultPlan::GetTakenCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_taken;
}

namespace {

// The first element of the name in the document: where its start tag begins and where its end
// tag ends; false when there is none.
bool FindElement(const std::string& document, const std::string& name, std::size_t& begin, std::size_t& end)
{
    const std::string open = "<" + name;
    const std::string close = "</" + name + ">";
    for (std::size_t at = document.find(open); at != std::string::npos; at = document.find(open, at + 1)) {
        // The character after the name must end it, or a search for "diary" would stop at
        // "<diary_seq>".
        const char after = at + open.size() < document.size() ? document[at + open.size()] : '\0';
        if (after != '>' && after != ' ' && after != '/') {
            continue;
        }
        const std::size_t tagEnd = document.find('>', at);
        if (tagEnd == std::string::npos) {
            return false;
        }
        begin = at;
        // A self-closing element ends with its own tag. Callers recognise this form by the slash
        // at end - 2, where a normal end tag has the last letter of the name.
        if (document[tagEnd - 1] == '/') {
            end = tagEnd + 1;
            return true;
        }
        const std::size_t closing = document.find(close, tagEnd);
        if (closing == std::string::npos) {
            return false;
        }
        end = closing + close.size();
        return true;
    }
    return false;
}

// The element stands times times in the result, the original included, so times=1 changes nothing.
// A body without the element is left alone.
void RepeatElement(const Fault& fault, std::string& body)
{
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!FindElement(body, fault.element, begin, end)) {
        return;
    }
    const std::string element = body.substr(begin, end - begin);
    std::string repeated;
    repeated.reserve(element.size() * static_cast<std::size_t>(fault.times));
    for (int i = 0; i < fault.times; ++i) {
        repeated += element;
    }
    body.replace(begin, end - begin, repeated);
}

void GrowBody(const Fault& fault, std::string& body)
{
    const std::size_t wanted = static_cast<std::size_t>(fault.bytes);
    if (body.size() >= wanted) {
        return;
    }
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t at = 0;
    std::string filling;
    if (!fault.element.empty() && FindElement(body, fault.element, begin, end) && body[end - 2] != '/') {
        // Inside the element, before its end tag; Korean text, as the service's texts are.
        at = end - fault.element.size() - 3;
        filling = "가나다라마바사 ";
    } else {
        // Without a usable element the filling goes into an XML comment before the last tag, where
        // it does not change the data. The 5 steps past "<!--" and one space.
        at = body.rfind('<');
        if (at == std::string::npos) {
            at = body.size();
        }
        body.insert(at, "<!--  -->");
        at += 5;
        filling = "padding ";
    }
    // Whole fillings up to the size, written in place by doubling: one block of memory, no copies.
    const std::size_t count = (wanted - body.size() + filling.size() - 1) / filling.size();
    // Saved first, because the resize below cuts it off; it is put back after the filling.
    const std::string tail = body.substr(at);
    body.reserve(at + count * filling.size() + tail.size());
    body.resize(at);
    body += filling;
    std::size_t written = filling.size();
    // Each round copies what is already written, up to the rest. Five fillings of 8 bytes grow as
    // 8, 16, 32, 40, so text is always added in whole fillings and no character is split.
    while (written < count * filling.size()) {
        const std::size_t more = std::min(written, count * filling.size() - written);
        body.append(body, at, more);
        written += more;
    }
    body += tail;
}

// Swaps what stands between the tags and keeps the tags. The new text goes in as given, without
// escaping, so it may hold markup itself. A self-closing element has no content to swap and is
// left as it is.
void ReplaceContent(const Fault& fault, std::string& body)
{
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!FindElement(body, fault.element, begin, end) || body[end - 2] == '/') {
        return;
    }
    const std::size_t contentBegin = body.find('>', begin) + 1;
    const std::size_t contentEnd = end - fault.element.size() - 3;
    body.replace(contentBegin, contentEnd - contentBegin, fault.text);
}

} // namespace

// Truncated and Empty set the status to 200, so even a refusal arrives as a success with a broken
// body. Long, Large and Replace work only on answers that are already 200. The remaining kinds
// change nothing here.
void ReshapeAnswer(const Fault& fault, CAnswer& answer)
{
    switch (fault.kind) {
    case FaultKind::Truncated:
        answer.status = 200;
        // Half is counted in bytes, rounded down: 101 bytes become 50, and the cut may fall inside
        // a tag or a character.
        answer.body.resize(answer.body.size() / 2);
        break;
    case FaultKind::Empty:
        answer.status = 200;
        answer.body.clear();
        break;
    case FaultKind::Long:
        if (answer.status == 200) {
            RepeatElement(fault, answer.body);
        }
        break;
    case FaultKind::Large:
        if (answer.status == 200) {
            GrowBody(fault, answer.body);
        }
        break;
    case FaultKind::Replace:
        if (answer.status == 200) {
            ReplaceContent(fault, answer.body);
        }
        break;
    default:
        break;
    }
}

} // namespace devservice
