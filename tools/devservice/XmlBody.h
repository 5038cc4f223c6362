// CXmlBody: reads the XML bodies the program posts (login, writes, friend requests, the version
// check, the captcha answer). A small tree: each element keeps its name, its own text (plain text
// with entities decoded and CDATA sections, in order) and its child elements. Declarations,
// comments and processing instructions are skipped. Element names are matched without regard to
// letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devservice {

struct XmlElement
{
    std::string name;
    std::string text;
    std::vector<XmlElement> children;

    // The first element of that name at any depth below this one (depth first), or null.
    const XmlElement* Find(std::string_view wanted) const;
    // Every element of that name at any depth below this one, in document order.
    std::vector<const XmlElement*> FindAll(std::string_view wanted) const;
};

class CXmlBody
{
public:
    // False when the text is not a well-formed document with one root element.
    bool Parse(std::string_view text);

    const XmlElement& GetRoot() const { return m_root; }
    // The text of the first element of that name (the root included), or empty.
    std::string GetText(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    XmlElement m_root;
};

} // namespace devservice
