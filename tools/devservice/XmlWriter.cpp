/*
 * Builds an XML document as one growing string, with a stack of open names that supplies the end
 * tags. Open pushes a name, Close pops one, and Finish closes the rest and hands the string over;
 * Element writes a complete leaf without touching the stack. Texts are escaped but names are
 * written as given, so they must already be valid.
 */
#include "XmlWriter.h"

namespace devservice {

// Going byte by byte suits UTF-8, where no byte of a multi-byte character equals an ASCII one.
std::string EscapeXml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

void CXmlWriter::WriteDeclaration(std::string_view encoding)
{
    m_text += "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) + "\"?>";
}

CXmlWriter& CXmlWriter::Open(std::string_view name)
{
    m_text += '<';
    m_text += name;
    m_text += '>';
    m_open.emplace_back(name);
    return *this;
}

// Does nothing when no element is open.
CXmlWriter& CXmlWriter::Close()
{
    if (!m_open.empty()) {
        m_text += "</" + m_open.back() + '>';
        m_open.pop_back();
    }
    return *this;
}

CXmlWriter& CXmlWriter::Element(std::string_view name, std::string_view text)
{
    m_text += '<';
    m_text += name;
    m_text += '>';
    m_text += EscapeXml(text);
    m_text += "</";
    m_text += name;
    m_text += '>';
    return *this;
}

CXmlWriter& CXmlWriter::Element(std::string_view name, long long number)
{
    return Element(name, std::to_string(number));
}

CXmlWriter& CXmlWriter::Columns(const CRow& row)
{
    for (const auto& [name, value] : row.GetColumns()) {
        Element(name, value);
    }
    return *this;
}

// Moves the text out, so a writer serves one document.
std::string CXmlWriter::Finish()
{
    while (!m_open.empty()) {
        Close();
    }
    return std::move(m_text);
}

} // namespace devservice
