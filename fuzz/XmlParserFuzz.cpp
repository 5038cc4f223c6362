// Feeds arbitrary bytes to the XML push parser, as 8-bit input and as wide text, and stops on any
// callback that breaks what the parser promises its derived classes.
#include "FuzzRequire.h"
#include "service/xml/XmlParser.h"

#include <cstdint>
#include <cstring>
#include <string>

using fuzz::Require;

namespace {

void RequireText(LPCSTR text)
{
    Require(strnlen(text, XML_TEXT_SIZE) < static_cast<size_t>(XML_TEXT_SIZE));
}

class CCheckingParser : public CXmlParser
{
public:
    bool began = false;
    bool ended = false;
    unsigned long sum = 0; // keeps the reads of every byte handed over

protected:
    void OnBeginDocument() override
    {
        Require(!began);
        began = true;
    }

    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override
    {
        Require(began && !ended);
        Require(count >= 0 && count <= XML_MAX_ATTRIBUTES);
        RequireText(name);
        for (int i = 0; i < count; ++i) {
            RequireText(attributes[i].name);
            RequireText(attributes[i].value);
            sum += std::strlen(attributes[i].name) + std::strlen(attributes[i].value);
        }
    }

    void OnCharacters(LPCSTR text, int length) override
    {
        Require(began && !ended);
        Require(length >= 0);
        Require(text[length] == '\0');
        for (int i = 0; i < length; ++i) {
            Require(text[i] != '\0');
            sum += static_cast<unsigned char>(text[i]);
        }
    }

    void OnEndElement(LPCSTR name) override
    {
        Require(began && !ended);
        RequireText(name);
    }

    void OnEndDocument() override
    {
        Require(began && !ended);
        ended = true;
    }
};

void Check(CCheckingParser& parser)
{
    int result = parser.Parse();
    Require(result == XML_PARSE_FINISHED || result == XML_PARSE_UNCLOSED_TAG ||
            result == XML_PARSE_EXTRA_END_TAG);
    Require(parser.began);
    Require(parser.ended == (result == XML_PARSE_FINISHED));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input ends at its first zero byte, as a text handed to SetInput does.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CCheckingParser narrow;
    Require(narrow.SetInput(bytes.c_str()));
    Check(narrow);

    std::u16string wide(size / 2, u'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(char16_t));
    CCheckingParser converted;
    Require(converted.SetText(wide.c_str()));
    Check(converted);
    return 0;
}
