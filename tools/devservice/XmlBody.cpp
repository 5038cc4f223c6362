/*
 * Reads an XML text into a tree of elements in one forward pass and answers look-ups by name on
 * it. CXmlBody::Parse hands the text to CTreeBuilder, which keeps the elements still open on a
 * stack and moves each into its parent when it ends; the outermost one becomes the root. A start
 * tag keeps just its name, so attributes are dropped. The look-ups walk the finished tree depth
 * first and return pointers into it, which hold until the next Parse or the end of the body.
 */
#include "XmlBody.h"

#include <cstdint>
#include <cstdlib>
#include <strings.h>

namespace devservice {

namespace {

// The lengths are compared first: a string_view has no terminating zero to stop strncasecmp, and a
// mere prefix would otherwise match.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Writes one to four bytes, the first with the top bits and each further one with six more: 0xAC00
// takes the three-byte branch and gives EA B0 80. DecodeText passes codes from 1 to 0x10FFFF, so
// four bytes are enough.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Plain text with its entities decoded; an unknown entity stays as written.
std::string DecodeText(std::string_view text)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        const std::size_t end = c == '&' ? text.find(';', at) : std::string_view::npos;
        // An ampersand without a semicolon in the next ten characters is plain text and is copied
        // alone, so "a & b" stays whole. The longest usual reference, "&#x10FFFF;", has its
        // semicolon nine characters on.
        if (end == std::string_view::npos || end - at > 10) {
            out += c;
            ++at;
            continue;
        }
        const std::string_view name = text.substr(at + 1, end - at - 1);
        if (name == "amp") {
            out += '&';
        } else if (name == "lt") {
            out += '<';
        } else if (name == "gt") {
            out += '>';
        } else if (name == "quot") {
            out += '"';
        } else if (name == "apos") {
            out += '\'';
        } else if (name.size() > 1 && name[0] == '#') {
            // "&#44032;" and "&#xAC00;" both give the code 0xAC00. The digits are copied because
            // strtoul needs a terminated string.
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits(name.substr(hex ? 2 : 1));
            char* stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            // A character that strtoul left unread, as in "&#12a;", makes the whole reference stay
            // as written, as do zero and a code beyond Unicode's range.
            if (digits.empty() || *stop != 0 || code == 0 || code > 0x10FFFF) {
                out.append(text.substr(at, end - at + 1));
            } else {
                AppendUtf8(out, static_cast<std::uint32_t>(code));
            }
        } else {
            out.append(text.substr(at, end - at + 1));
        }
        // Goes on behind the semicolon, so decoded text is not decoded again: "&amp;lt;" becomes
        // "&lt;", not "<".
        at = end + 1;
    }
    return out;
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Keeps a view of the text, not a copy, so the text must outlive Build. One builder serves one
// Build, since m_at is not set back.
class CTreeBuilder
{
public:
    explicit CTreeBuilder(std::string_view text) : m_text(text) {}

    // Takes in turn the text up to the next '<' and the markup starting there, and gives up at the
    // first thing that does not fit. The root is filled once the outermost element closes, so it
    // can be set even when Build then fails, as for "<a/>x".
    bool Build(XmlElement& root)
    {
        std::vector<XmlElement> stack;
        bool rootDone = false;
        while (m_at < m_text.size()) {
            const std::size_t open = m_text.find('<', m_at);
            const std::string_view text =
                m_text.substr(m_at, open == std::string_view::npos ? m_text.size() - m_at : open - m_at);
            if (!text.empty()) {
                // Outside the root just white space may stand. Inside, text joins the innermost
                // open element, so the "a" and "c" of "a<b/>c" end up together as "ac".
                if (stack.empty()) {
                    if (!IsBlank(text)) {
                        return false;
                    }
                } else {
                    stack.back().text += DecodeText(text);
                }
            }
            if (open == std::string_view::npos) {
                break;
            }
            m_at = open;
            // The order of these tests matters: CDATA sections and comments also begin with "<!",
            // and that branch would end them at their first '>'. A Skip that matches has already
            // moved m_at behind its prefix.
            if (Skip("<![CDATA[")) {
                const std::size_t end = m_text.find("]]>", m_at);
                if (end == std::string_view::npos || stack.empty()) {
                    return false;
                }
                stack.back().text.append(m_text.substr(m_at, end - m_at));
                m_at = end + 3;
            } else if (Skip("<!--")) {
                if (!SkipPast("-->")) {
                    return false;
                }
            } else if (Skip("<?") || Skip("<!")) {
                if (!SkipPast(">")) {
                    return false;
                }
            } else if (Skip("</")) {
                const std::size_t end = m_text.find('>', m_at);
                if (end == std::string_view::npos || stack.empty()) {
                    return false;
                }
                const std::string_view name = Trim(m_text.substr(m_at, end - m_at));
                // An end tag must name the innermost open element, so "<a><b></a></b>" is refused.
                if (!SameName(name, stack.back().name)) {
                    return false;
                }
                m_at = end + 1;
                if (!Finish(stack, root, rootDone)) {
                    return false;
                }
            } else {
                ++m_at;
                const std::size_t end = m_text.find('>', m_at);
                if (end == std::string_view::npos) {
                    return false;
                }
                std::string_view tag = m_text.substr(m_at, end - m_at);
                // The slash is cut off so that "<b/>" gets the name "b"; the element is then
                // pushed and finished at once.
                const bool empty = !tag.empty() && tag.back() == '/';
                if (empty) {
                    tag.remove_suffix(1);
                }
                const std::size_t nameEnd = tag.find_first_of(" \t\r\n");
                XmlElement element;
                element.name = std::string(tag.substr(0, nameEnd));
                // Refuses a tag without a name, such as "<>", and a second element after the root
                // has closed.
                if (element.name.empty() || (rootDone && stack.empty())) {
                    return false;
                }
                m_at = end + 1;
                stack.push_back(std::move(element));
                if (empty && !Finish(stack, root, rootDone)) {
                    return false;
                }
            }
        }
        return rootDone && stack.empty();
    }

private:
    static std::string_view Trim(std::string_view text)
    {
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) {
            return std::string_view();
        }
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }

    // Needs an open element, which both callers make sure of. It is popped before the stack is
    // tested, so that back() is then its parent.
    static bool Finish(std::vector<XmlElement>& stack, XmlElement& root, bool& rootDone)
    {
        XmlElement done = std::move(stack.back());
        stack.pop_back();
        if (stack.empty()) {
            root = std::move(done);
            rootDone = true;
        } else {
            stack.back().children.push_back(std::move(done));
        }
        return true;
    }

    bool Skip(std::string_view prefix)
    {
        if (m_text.substr(m_at, prefix.size()) != prefix) {
            return false;
        }
        m_at += prefix.size();
        return true;
    }

    bool SkipPast(std::string_view end)
    {
        const std::size_t found = m_text.find(end, m_at);
        if (found == std::string_view::npos) {
            return false;
        }
        m_at = found + end.size();
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

// Searches a child's whole subtree before the next child: in "<a><b><c/></b><c/></a>" the c inside
// b is found first. The element itself is not tested.
const XmlElement* XmlElement::Find(std::string_view wanted) const
{
    for (const XmlElement& child : children) {
        if (SameName(child.name, wanted)) {
            return &child;
        }
        if (const XmlElement* found = child.Find(wanted)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::FindAll(std::string_view wanted) const
{
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children) {
        if (SameName(child.name, wanted)) {
            found.push_back(&child);
        }
        std::vector<const XmlElement*> below = child.FindAll(wanted);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// The root is cleared again on failure, because Build may already have filled it before it met the
// error.
bool CXmlBody::Parse(std::string_view text)
{
    m_root = XmlElement();
    CTreeBuilder builder(text);
    if (!builder.Build(m_root)) {
        m_root = XmlElement();
        return false;
    }
    return true;
}

// The root is tested here because Find looks only below it. An empty result can mean an empty
// element or none; Has tells the two apart.
std::string CXmlBody::GetText(std::string_view name) const
{
    if (SameName(m_root.name, name)) {
        return m_root.text;
    }
    const XmlElement* found = m_root.Find(name);
    return found != nullptr ? found->text : std::string();
}

bool CXmlBody::Has(std::string_view name) const
{
    return SameName(m_root.name, name) || m_root.Find(name) != nullptr;
}

} // namespace devservice
