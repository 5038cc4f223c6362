// The program's XML parser on its own against two peers, on the body of a guestbook list answer of
// 100, 1,000 and 10,000 entries. All three read the same UTF-8 bytes and give the same result: the
// number of elements and of their texts (blank runs between elements are no text; entities and
// CDATA sections are decoded), which is compared before timing.
//
// Ours: CXmlParser (SetUtf8, which takes the body into the parser's ANSI buffer, then Parse) with
// callbacks that count. expat: one parser reset between documents, checking that the document is
// well-formed as it goes, with the text of each element gathered in one reused buffer. pugixml:
// parsing in place (the body copied into one reused buffer that the parser may change), the
// document reused, its tree walked; it checks little beyond the tags' nesting.
#include "service/xml/XmlParser.h"

#include "GuestbookAnswer.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {100, 1000, 10000};

struct SCounts
{
    long elements = 0;
    long texts = 0;

    bool operator==(const SCounts&) const = default;
};

class CCountingParser : public CXmlParser
{
public:
    SCounts counts;

protected:
    void OnBeginDocument() override { counts = SCounts{}; }
    // The parser reports the XML declaration as a start tag ("?xml"); it is no element.
    void OnStartElement(LPCSTR name, const XmlAttribute* /*attributes*/, int /*count*/) override
    {
        counts.elements += name[0] != '?' ? 1 : 0;
    }
    void OnCharacters(LPCSTR text, int length) override
    {
        counts.texts += length > 0 && text[0] != 0 ? 1 : 0;
    }
    void OnEndElement(LPCSTR /*name*/) override {}
    void OnEndDocument() override {}
};

SCounts ParseOurs(CCountingParser& parser, const std::string& body)
{
    parser.SetUtf8(reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size()));
    parser.Parse();
    return parser.counts;
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

class CExpatCounter
{
public:
    CExpatCounter() : m_parser(XML_ParserCreate("UTF-8")) { m_text.reserve(4096); }
    ~CExpatCounter() { XML_ParserFree(m_parser); }
    CExpatCounter(const CExpatCounter&) = delete;
    CExpatCounter& operator=(const CExpatCounter&) = delete;

    SCounts Parse(const std::string& body)
    {
        m_counts = SCounts{};
        m_text.clear();
        XML_ParserReset(m_parser, "UTF-8");
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, OnStart, OnEnd);
        XML_SetCharacterDataHandler(m_parser, OnCharacters);
        if (XML_Parse(m_parser, body.data(), static_cast<int>(body.size()), XML_TRUE) != XML_STATUS_OK) {
            return SCounts{-1, -1};
        }
        return m_counts;
    }

private:
    // The text gathered since the last tag is one text unless it is blank.
    void EndText()
    {
        m_counts.texts += IsBlank(m_text) ? 0 : 1;
        m_text.clear();
    }
    static void XMLCALL OnStart(void* data, const XML_Char* /*name*/, const XML_Char** /*attributes*/)
    {
        auto* self = static_cast<CExpatCounter*>(data);
        self->EndText();
        ++self->m_counts.elements;
    }
    static void XMLCALL OnEnd(void* data, const XML_Char* /*name*/)
    {
        static_cast<CExpatCounter*>(data)->EndText();
    }
    static void XMLCALL OnCharacters(void* data, const XML_Char* text, int length)
    {
        static_cast<CExpatCounter*>(data)->m_text.append(text, static_cast<std::size_t>(length));
    }

    XML_Parser m_parser; // owned
    std::string m_text;
    SCounts m_counts;
};

class CPugixmlCounter
{
public:
    SCounts Parse(const std::string& body)
    {
        m_buffer.assign(body.begin(), body.end());
        if (!m_document.load_buffer_inplace(m_buffer.data(), m_buffer.size(), pugi::parse_default,
                                            pugi::encoding_utf8)) {
            return SCounts{-1, -1};
        }
        SCounts counts;
        Walk(m_document, counts);
        return counts;
    }

private:
    static void Walk(const pugi::xml_node& node, SCounts& counts)
    {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                ++counts.elements;
                Walk(child, counts);
            } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
                       child.value()[0] != 0) {
                ++counts.texts;
            }
        }
    }

    std::vector<char> m_buffer;
    pugi::xml_document m_document;
};

bool CheckSameCounts(benchmark::State& state)
{
    const std::string& body = guestbook_answer::GetAnswerBody(static_cast<int>(state.range(0)));
    CCountingParser ours;
    CExpatCounter expat;
    CPugixmlCounter pugixml;
    const SCounts reference = ParseOurs(ours, body);
    if (reference.elements <= 0 || !(expat.Parse(body) == reference) || !(pugixml.Parse(body) == reference)) {
        state.SkipWithError("the parsers counted other elements or texts");
        return false;
    }
    state.counters["elements"] = static_cast<double>(reference.elements);
    return true;
}

void OurXmlParser(benchmark::State& state)
{
    if (!CheckSameCounts(state)) {
        return;
    }
    const std::string& body = guestbook_answer::GetAnswerBody(static_cast<int>(state.range(0)));
    CCountingParser parser;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseOurs(parser, body));
    }
}

void Expat(benchmark::State& state)
{
    const std::string& body = guestbook_answer::GetAnswerBody(static_cast<int>(state.range(0)));
    CExpatCounter parser;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.Parse(body));
    }
}

void PugixmlInPlace(benchmark::State& state)
{
    const std::string& body = guestbook_answer::GetAnswerBody(static_cast<int>(state.range(0)));
    CPugixmlCounter parser;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.Parse(body));
    }
}

BENCHMARK(OurXmlParser)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Expat)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PugixmlInPlace)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        for (int entries : kSizes) {
            const std::string size = "/" + std::to_string(entries);
            reporter.PrintRatio("XML parser / expat, " + std::to_string(entries) + " entries",
                                "OurXmlParser" + size, "Expat" + size);
            reporter.PrintRatio("XML parser / pugixml in place, " + std::to_string(entries) + " entries",
                                "OurXmlParser" + size, "PugixmlInPlace" + size);
        }
    });
}
