// CXmlWriter: writes the UTF-8 XML documents the service answers with. Text is escaped with the
// five predefined entities; every element is written with a start and an end tag, also when it
// is empty, so an answer's reader sees each element begin and end.
#pragma once

#include "Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace devservice {

class CXmlWriter
{
public:
    // The XML declaration; written first, before any element (the upload hosts' answers carry one).
    void WriteDeclaration(std::string_view encoding);

    CXmlWriter& Open(std::string_view name);
    // Closes the innermost open element.
    CXmlWriter& Close();
    CXmlWriter& Element(std::string_view name, std::string_view text);
    CXmlWriter& Element(std::string_view name, const char* text)
    {
        return Element(name, std::string_view(text));
    }
    CXmlWriter& Element(std::string_view name, const std::string& text)
    {
        return Element(name, std::string_view(text));
    }
    CXmlWriter& Element(std::string_view name, long long number);
    CXmlWriter& Element(std::string_view name, int number)
    {
        return Element(name, static_cast<long long>(number));
    }
    // One element per column of the row, named after the column, in the row's order.
    CXmlWriter& Columns(const CRow& row);

    // The document, every element still open closed.
    std::string Finish();

private:
    std::string m_text;
    std::vector<std::string> m_open;
};

// The text with "&", "<", ">", '"' and "'" written as entities.
std::string EscapeXml(std::string_view text);

} // namespace devservice
