#include "service/xml/XmlParser.h"

#include "service/xml/XmlTraceParser.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TraceCase
{
    const char* document;
    const char* trace;
    int result;
};

void ExpectTraces(const TraceCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        CXmlTraceParser parser;
        int result = parser.Run(cases[i].document);
        EXPECT_EQ(cases[i].trace, parser.trace) << "document: " << cases[i].document;
        EXPECT_EQ(cases[i].result, result) << "document: " << cases[i].document;
    }
}

template <std::size_t N>
void ExpectTraces(const TraceCase (&cases)[N])
{
    ExpectTraces(cases, N);
}

TEST(XmlParser, ElementsAttributesAndText)
{
    const TraceCase cases[] = {
        {"<a>x</a>", "B S(a) T(x) E(a) D", XML_PARSE_FINISHED},
        {"<a><b>1</b><c>2</c></a>", "B S(a) S(b) T(1) E(b) S(c) T(2) E(c) E(a) D", XML_PARSE_FINISHED},
        {"<a k=\"v\" j=\"w x\">t</a>", "B S(a k=\"v\" j=\"w x\") T(t) E(a) D", XML_PARSE_FINISHED},
        {"<a k=v j=w>", "B S(a k=\"v\" j=\"w\") D", XML_PARSE_FINISHED},
        {"<a k=\"\">", "B S(a k=\"\") D", XML_PARSE_FINISHED},
        // Blanks around names, "=" and values, and before the slash of an end tag.
        {"<\n a\t k = \"v\"\r\n>x< /a >", "B S(a k=\"v\") T(x) E(a) D", XML_PARSE_FINISHED},
        // Text outside the outermost element is not reported.
        {"pre<a>1</a> 2 <b>3</b>post", "B S(a) T(1) E(a) S(b) T(3) E(b) D", XML_PARSE_FINISHED},
        // Blank-only text is dropped; inner blanks stay, only the ends are trimmed.
        {"<a> \t\r\n </a>", "B S(a) E(a) D", XML_PARSE_FINISHED},
        {"<a>\n  x  y \t</a>", "B S(a) T(x  y) E(a) D", XML_PARSE_FINISHED},
        // Text between two tags comes in one piece.
        {"<r><a>one &amp; two<b/>three</a>", "B S(r) S(a) T(one & two) E(b) T(three) E(a) D",
         XML_PARSE_FINISHED},
    };
    ExpectTraces(cases);
}

TEST(XmlParser, EmptyElementTagsAndDeclarations)
{
    const TraceCase cases[] = {
        // An empty-element tag reports only its end, so the root's end tag is one end too many.
        {"<root><child/></root>", "B S(root) E(child) E(root)", XML_PARSE_EXTRA_END_TAG},
        // A declaration opens a level that absorbs the extra end.
        {"<?xml version=\"1.0\"?><root><child/></root>",
         "B S(?xml version=\"1.0\" ?=\"\") S(root) E(child) E(root) D", XML_PARSE_FINISHED},
        {"<!DOCTYPE note><note>x</note>", "B S(!DOCTYPE note=\"\") S(note) T(x) E(note) D",
         XML_PARSE_FINISHED},
        {"<r><a><b /></a>", "B S(r) S(a) E(b) E(a) D", XML_PARSE_FINISHED},
        // With attributes the trailing "/" is one more attribute and the tag stays a start tag.
        {"<r><a k=\"v\"/></r>", "B S(r) S(a k=\"v\" /=\"\") E(r) D", XML_PARSE_FINISHED},
        {"<r><a k=\"v\" /></r>", "B S(r) S(a k=\"v\" /=\"\") E(r) D", XML_PARSE_FINISHED},
        // The attributes of an empty-element tag are not reported.
        {"<r><a / k=\"v\"></r>", "B S(r) E(a) E(r)", XML_PARSE_EXTRA_END_TAG},
        {"<r><></></r>", "B S(r) S() E() E(r) D", XML_PARSE_FINISHED},
    };
    ExpectTraces(cases);
}

TEST(XmlParser, EntityReferences)
{
    const TraceCase cases[] = {
        {"<a>&lt;b&gt;</a>", "B S(a) T(<b>) E(a) D", XML_PARSE_FINISHED},
        {"<a>&amp;amp;</a>", "B S(a) T(&amp;) E(a) D", XML_PARSE_FINISHED},
        {"<a>&apos;&quot;</a>", "B S(a) T('\") E(a) D", XML_PARSE_FINISHED},
        {"<a>&foo; & &am &#60; x&</a>", "B S(a) T(&foo; & &am &#60; x&) E(a) D", XML_PARSE_FINISHED},
        {"<a>&&lt;&</a>", "B S(a) T(&<&) E(a) D", XML_PARSE_FINISHED},
        // Attribute values are handed over as written.
        {"<a k=\"&lt;\">", "B S(a k=\"&lt;\") D", XML_PARSE_FINISHED},
        {"<a> &lt; </a>", "B S(a) T(<) E(a) D", XML_PARSE_FINISHED},
    };
    ExpectTraces(cases);
}

TEST(XmlParser, CdataSections)
{
    const TraceCase cases[] = {
        {"<a><![CDATA[x < &lt; y]]></a>", "B S(a) T(x < &lt; y) E(a) D", XML_PARSE_FINISHED},
        {"<a><![CDATA[1 > 0]]></a>", "B S(a) T(1 > 0) E(a) D", XML_PARSE_FINISHED},
        // Reported unchanged, blanks included, and also before the first element.
        {"<![CDATA[ pre ]]><a>x</a>", "B T( pre ) S(a) T(x) E(a) D", XML_PARSE_FINISHED},
        {"<a>x<![CDATA[y]]>z</a>", "B S(a) T(x) T(y) T(z) E(a) D", XML_PARSE_FINISHED},
        {"<a><![CDATA[]]></a>", "B S(a) T() E(a) D", XML_PARSE_FINISHED},
        {"<a><![CDATA[x]]]></a>", "B S(a) T(x]) E(a) D", XML_PARSE_FINISHED},
        {"<a>< ![CDATA[<b>]]></a>", "B S(a) T(<b>) E(a) D", XML_PARSE_FINISHED},
        // The section ends at the first "]]>".
        {"<a><![CDATA[x]]>y]]></a>", "B S(a) T(x) T(y]]>) E(a) D", XML_PARSE_FINISHED},
    };
    ExpectTraces(cases);
}

TEST(XmlParser, Comments)
{
    const TraceCase cases[] = {
        {"<a><!-- c -->t</a>", "B S(a) T(t) E(a) D", XML_PARSE_FINISHED},
        {"<!-- <b> --><a/>", "B E(a)", XML_PARSE_EXTRA_END_TAG},
        // A comment ends at its first ">"; the rest comes out as text.
        {"<a><!-- x > y --></a>", "B S(a) T(y -->) E(a) D", XML_PARSE_FINISHED},
    };
    ExpectTraces(cases);
}

TEST(XmlParser, QuotingQuirks)
{
    const TraceCase cases[] = {
        // A value in single quotes runs up to the next blank or "=", quotes included.
        {"<a k='v w'>", "B S(a k=\"'v\" w'=\"\") D", XML_PARSE_FINISHED},
        {"<a k='v'>", "B S(a k=\"'v'\") D", XML_PARSE_FINISHED},
        // A ">" inside a double-quoted value ends the tag there.
        {"<a k=\"x>y\">t</a>", "B S(a k=\"x\") T(y\">t) E(a) D", XML_PARSE_FINISHED},
        {"<a k=\"unclosed>t</a>", "B S(a k=\"unclosed\") T(t) E(a) D", XML_PARSE_FINISHED},
    };
    ExpectTraces(cases);
}

TEST(XmlParser, MalformedAndTruncatedDocuments)
{
    const TraceCase cases[] = {
        // Without any "<" the scan starts at the first byte.
        {"", "B", XML_PARSE_UNCLOSED_TAG},
        {"plain text", "B", XML_PARSE_UNCLOSED_TAG},
        {"abc>def", "B S(abc) D", XML_PARSE_FINISHED},
        // A "<" without ">": the callbacks up to that tag have run, no document end.
        {"<a>text<b", "B S(a) T(text)", XML_PARSE_UNCLOSED_TAG},
        {"<a><b k=\"v", "B S(a)", XML_PARSE_UNCLOSED_TAG},
        {"<", "B", XML_PARSE_UNCLOSED_TAG},
        {"<a>x</a", "B S(a) T(x)", XML_PARSE_UNCLOSED_TAG},
        // A CDATA section without "]]>" ends the same way and is not reported.
        {"<a><![CDATA[abc", "B S(a)", XML_PARSE_UNCLOSED_TAG},
        {"<a><![CDATA[x>y", "B S(a)", XML_PARSE_UNCLOSED_TAG},
        {"<a><![CDATA[x]]", "B S(a)", XML_PARSE_UNCLOSED_TAG},
        {"<a><![CDATA[x]>", "B S(a)", XML_PARSE_UNCLOSED_TAG},
        // More end tags than start tags: the offending tag's callback has run.
        {"</a>", "B E(a)", XML_PARSE_EXTRA_END_TAG},
        {"<a></a></b><c>", "B S(a) E(a) E(b)", XML_PARSE_EXTRA_END_TAG},
        {"<a/>", "B E(a)", XML_PARSE_EXTRA_END_TAG},
        // Open elements at the end, and text after the last tag: finished without complaint.
        {"<a><b>te", "B S(a) S(b) D", XML_PARSE_FINISHED},
        // End tag names are not matched against their start tags.
        {"<a></b>", "B S(a) E(b) D", XML_PARSE_FINISHED},
    };
    ExpectTraces(cases);
}

TEST(XmlParser, NoInputRunsNoCallback)
{
    CXmlTraceParser parser;
    EXPECT_EQ(XML_PARSE_NO_INPUT, parser.Run());
    EXPECT_EQ("", parser.trace);

    EXPECT_FALSE(parser.SetInput(nullptr));
    EXPECT_FALSE(parser.SetText(nullptr));
    EXPECT_EQ(XML_PARSE_NO_INPUT, parser.Run());
}

// A text without entities is handed over in place, one with entities decoded into a copy; either
// way the callback gets the same zero-ended text, and the input is left as it was, so a second
// run reads it the same.
TEST(XmlParser, TextsReadTheSameWithAndWithoutEntitiesOnEveryRun)
{
    const struct
    {
        const char* document;
        std::vector<std::string> texts;
    } cases[] = {
        {"<a>plain</a>", {"plain"}},
        {"<a> trimmed\t</a>", {"trimmed"}},
        {"<a>x &amp; y</a>", {"x & y"}},
        {"<r><a>one<b/>two &lt;</a><c>\xB0\xA1</c></r>", {"one", "two <", "\xB0\xA1"}},
        {"<r><a>1</a><a>2&gt;</a><a>3</a></r>", {"1", "2>", "3"}},
        {"<a>last<", {"last"}},
    };
    for (const auto& entry : cases) {
        CXmlTraceParser parser;
        parser.Run(entry.document);
        const std::string first = parser.trace;
        EXPECT_EQ(entry.texts, parser.texts) << "document: " << entry.document;
        parser.Run();
        EXPECT_EQ(first, parser.trace) << "document: " << entry.document;
        EXPECT_EQ(entry.texts, parser.texts) << "document: " << entry.document;
    }
}

TEST(XmlParser, RunsAgainOnTheSameAndOnNewInput)
{
    CXmlTraceParser parser;
    ASSERT_EQ(XML_PARSE_FINISHED, parser.Run("<a>1</a>"));
    EXPECT_EQ(XML_PARSE_FINISHED, parser.Run());
    EXPECT_EQ("B S(a) T(1) E(a) D", parser.trace);

    EXPECT_EQ(XML_PARSE_UNCLOSED_TAG, parser.Run("<b>2<"));
    EXPECT_EQ("B S(b) T(2)", parser.trace);
    // A failed SetInput keeps the input it had.
    EXPECT_FALSE(parser.SetInput(nullptr));
    EXPECT_EQ(XML_PARSE_UNCLOSED_TAG, parser.Run());
    EXPECT_EQ("B S(b) T(2)", parser.trace);
}

// The input is the text up to its first zero byte.
TEST(XmlParser, InputEndsAtItsZeroByte)
{
    const char document[] = "<a>x</a>\0<b>y</b>";
    CXmlTraceParser parser;
    ASSERT_TRUE(parser.SetInput(document));
    EXPECT_EQ(XML_PARSE_FINISHED, parser.Run());
    EXPECT_EQ("B S(a) T(x) E(a) D", parser.trace);
}

struct LimitCase
{
    std::string field;    // written as the element name, an attribute name and an attribute value
    std::string expected; // what each of them is handed over as
};

std::string Repeat(const std::string& part, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += part;
    }
    return out;
}

// 홈 in the ANSI page: a lead byte and a trail byte above 0x80.
const std::string HOM = "\xC8\xA8";
// 똠: its trail byte is the letter "c".
const std::string DDOM = "\x8C\x63";

TEST(XmlParser, LongNamesAndValuesAreCutOnCharacterBoundaries)
{
    const LimitCase cases[] = {
        {Repeat("n", 127), Repeat("n", 127)},
        {Repeat("n", 200), Repeat("n", 127)},
        {"a" + Repeat(HOM, 63), "a" + Repeat(HOM, 63)},
        {Repeat(HOM, 64), Repeat(HOM, 63)},
        {"ab" + Repeat(HOM, 63), "ab" + Repeat(HOM, 62)},
        {"xy" + Repeat(DDOM, 63), "xy" + Repeat(DDOM, 62)},
        {Repeat(DDOM, 100), Repeat(DDOM, 63)},
        {"x" + Repeat(DDOM, 63) + "z", "x" + Repeat(DDOM, 63)},
    };
    for (const auto& item : cases) {
        CXmlTraceParser parser;
        std::string document =
            "<" + item.field + " " + item.field + "=\"" + item.field + "\">t</" + item.field + ">";
        EXPECT_EQ(XML_PARSE_FINISHED, parser.Run(document));
        std::string expected = "B S(" + item.expected + " " + item.expected + "=\"" + item.expected +
                               "\") T(t) E(" + item.expected + ") D";
        EXPECT_EQ(expected, parser.trace) << "field of " << item.field.size() << " bytes";
    }
}

TEST(XmlParser, AttributesBeyondSixteenAreSkipped)
{
    std::string tag = "<a";
    std::string reported = "S(a";
    for (int i = 0; i < 20; ++i) {
        std::string pair = "k" + std::to_string(i) + "=\"" + std::to_string(i * 7) + "\"";
        tag += " " + pair;
        if (i < XML_MAX_ATTRIBUTES) {
            reported += " " + pair;
        }
    }
    CXmlTraceParser parser;
    EXPECT_EQ(XML_PARSE_FINISHED, parser.Run(tag + ">x<b k=\"v\">y</b></a>"));
    EXPECT_EQ("B " + reported + ") T(x) S(b k=\"v\") T(y) E(b) E(a) D", parser.trace);
}

TEST(XmlParser, KoreanTextPassesThroughUnchanged)
{
    // <이름 뜻="집">홈뜰 &amp; 이음</이름> in the ANSI page.
    const std::string name = "\xC0\xCC\xB8\xA7";
    const std::string document =
        "<" + name + " \xB6\xE6=\"\xC1\xFD\">\xC8\xA8\xB6\xE3 &amp; \xC0\xCC\xC0\xBD</" + name + ">";
    CXmlTraceParser parser;
    EXPECT_EQ(XML_PARSE_FINISHED, parser.Run(document));
    EXPECT_EQ("B S(" + name + " \xB6\xE6=\"\xC1\xFD\") T(\xC8\xA8\xB6\xE3 & \xC0\xCC\xC0\xBD) E(" + name +
                  ") D",
              parser.trace);
}

TEST(XmlParser, SetTextConvertsWideTextToTheAnsiPage)
{
    CXmlTraceParser parser;
    ASSERT_TRUE(parser.SetText(u"<이름 뜻=\"집\">홈뜰 &lt;이음&gt;</이름>"));
    EXPECT_EQ(XML_PARSE_FINISHED, parser.Run());
    EXPECT_EQ("B S(\xC0\xCC\xB8\xA7 \xB6\xE6=\"\xC1\xFD\") T(\xC8\xA8\xB6\xE3 <\xC0\xCC\xC0\xBD>) "
              "E(\xC0\xCC\xB8\xA7) D",
              parser.trace);

    // Back to wide text, as the response parsers read it.
    ASSERT_EQ(1u, parser.texts.size());
    const std::string& text = parser.texts[0];
    WCHAR wide[32] = {};
    int count = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide, 32);
    EXPECT_EQ(std::u16string(u"홈뜰 <이음>"), std::u16string(wide, static_cast<std::size_t>(count)));
}

TEST(XmlParser, SetTextReplacesCharactersTheAnsiPageCannotHold)
{
    CXmlTraceParser parser;
    ASSERT_TRUE(parser.SetText(u"<a>홈😀</a>"));
    EXPECT_EQ(XML_PARSE_FINISHED, parser.Run());
    EXPECT_EQ("B S(a) T(\xC8\xA8?) E(a) D", parser.trace);
}

TEST(XmlParser, SetTextOfEmptyTextIsAnEmptyInput)
{
    CXmlTraceParser parser;
    ASSERT_TRUE(parser.SetText(u""));
    EXPECT_EQ(XML_PARSE_UNCLOSED_TAG, parser.Run());
    EXPECT_EQ("B", parser.trace);
}

// The trace of a UTF-8 body read the long way: converted to wide text, then handed to SetText.
std::string TraceThroughWideText(const std::string& utf8)
{
    CXmlTraceParser parser;
    const std::string text = utf8.substr(0, utf8.find('\0'));
    std::u16string wide(text.size(), u'\0');
    const int units = text.empty()
                          ? 0
                          : MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(units));
    EXPECT_TRUE(parser.SetText(wide.c_str()));
    parser.Run();
    return parser.trace;
}

TEST(XmlParser, SetUtf8ReadsTheBodyAsSetTextReadsItsWideForm)
{
    const struct
    {
        std::string body;
        const char* trace;
    } cases[] = {
        {"<a>abc</a>", "B S(a) T(abc) E(a) D"},
        {"<\xEC\x9D\xB4\xEB\xA6\x84>\xED\x99\x88\xEB\x9C\xB0 &lt;x&gt;</\xEC\x9D\xB4\xEB\xA6\x84>",
         "B S(\xC0\xCC\xB8\xA7) T(\xC8\xA8\xB6\xE3 <x>) E(\xC0\xCC\xB8\xA7) D"},
        // A character the ANSI page lacks (four bytes, two UTF-16 units) becomes one "?".
        {"<a>\xED\x99\x88\xF0\x9F\x98\x80</a>", "B S(a) T(\xC8\xA8?) E(a) D"},
        // A malformed byte and a sequence cut short each become one "?".
        {"<a>x\xFFy</a>", "B S(a) T(x?y) E(a) D"},
        {"<a>\xED\x99</a>", "B S(a) T(?) E(a) D"},
        // Malformed parts next to ASCII, at the start and at the end of runs of other bytes.
        {"<a>\xED\x99x\x80\x80y\xC0\xAFz\xF5\x80</a>", "B S(a) T(?x?\?y?\?z?\?) E(a) D"},
        {"<a>\xEB\x9C\xB0\xF0\x9F</a>\xED", "B S(a) T(\xB6\xE3?) E(a) D"},
        // The body ends at its first zero byte.
        {std::string("<a>b</a>\0<c>d</c>", 17), "B S(a) T(b) E(a) D"},
        {"<a><![CDATA[\xEB\x9C\xB0 <b>]]></a>", "B S(a) T(\xB6\xE3 <b>) E(a) D"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.body);
        CXmlTraceParser parser;
        ASSERT_TRUE(parser.SetUtf8(reinterpret_cast<const BYTE*>(item.body.data()),
                                   static_cast<int>(item.body.size())));
        parser.Run();
        EXPECT_EQ(item.trace, parser.trace);
        EXPECT_EQ(TraceThroughWideText(item.body), parser.trace);
    }
}

// Long ASCII runs before, between and after other characters, with the first other byte at
// each place of an eight-byte step: both 8-bit inputs read as SetText reads their wide form.
TEST(XmlParser, AsciiRunsReadAsTheirWideForm)
{
    const std::string home = "\xED\x99\x88\xEB\x9C\xB0";
    for (int run = 0; run < 20; ++run) {
        const std::string ascii = "<a>" + std::string(static_cast<std::size_t>(run), 'x');
        const std::string bodies[] = {
            ascii + home + "</a>",
            ascii + "\xFF" + "yy</a>",
            ascii + "\xED\x99" + "</a>",
            ascii + home + std::string(static_cast<std::size_t>(run), 'z') + home + "</a>",
            ascii + "</a>",
        };
        for (const std::string& body : bodies) {
            SCOPED_TRACE(body);
            CXmlTraceParser parser;
            ASSERT_TRUE(
                parser.SetUtf8(reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size())));
            parser.Run();
            EXPECT_EQ(TraceThroughWideText(body), parser.trace);
        }
        // The same in the ANSI page: its wide form, handed to SetText, is the reference.
        const std::string ansi = ascii + "\xC8\xA8\xB6\xE3" + ascii.substr(3) + "\xC8" + "</a>";
        std::u16string wide(ansi.size(), u'\0');
        wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, ansi.data(),
                                                                 static_cast<int>(ansi.size()), wide.data(),
                                                                 static_cast<int>(wide.size()))));
        CXmlTraceParser reference;
        ASSERT_TRUE(reference.SetText(wide.c_str()));
        reference.Run();
        CXmlTraceParser parser;
        ASSERT_TRUE(
            parser.SetAnsi(reinterpret_cast<const BYTE*>(ansi.data()), static_cast<int>(ansi.size())));
        parser.Run();
        EXPECT_EQ(reference.trace, parser.trace) << run;
    }
}

TEST(XmlParser, SetUtf8TakesOnlyTheBytesItIsGiven)
{
    const std::string body = "<a>one</a><b>two</b>";
    CXmlTraceParser parser;
    ASSERT_TRUE(parser.SetUtf8(reinterpret_cast<const BYTE*>(body.data()), 10));
    parser.Run();
    EXPECT_EQ("B S(a) T(one) E(a) D", parser.trace);

    // A longer input after a shorter one, and a shorter after a longer: the buffers are reused.
    ASSERT_TRUE(parser.SetUtf8(reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size())));
    parser.Run();
    EXPECT_EQ("B S(a) T(one) E(a) S(b) T(two) E(b) D", parser.trace);
    ASSERT_TRUE(parser.SetUtf8(reinterpret_cast<const BYTE*>(body.data()) + 10, 10));
    parser.Run();
    EXPECT_EQ("B S(b) T(two) E(b) D", parser.trace);
}

TEST(XmlParser, SetUtf8OfNoTextIsRefused)
{
    CXmlTraceParser parser;
    const BYTE zero[] = {0, 'a'};
    EXPECT_FALSE(parser.SetUtf8(nullptr, 3));
    EXPECT_FALSE(parser.SetUtf8(zero, 0));
    EXPECT_FALSE(parser.SetUtf8(zero, 2));
    EXPECT_EQ(XML_PARSE_NO_INPUT, parser.Run());
    EXPECT_EQ("", parser.trace);
}

// A parser that refuses the control characters XML does not allow (the answers' parsers do) takes
// a text with one for no document: no callback runs. Tab, line feed and carriage return are white
// space; a parser that does not refuse them reads on.
TEST(XmlParser, ControlCharactersXmlDoesNotAllow)
{
    struct SCase
    {
        const char* document;
        bool refusing;
        const char* trace;
        int result;
    };
    const SCase cases[] = {
        {"<a>x\x01y</a>", true, "", XML_PARSE_FORBIDDEN_CHARACTER},
        {"<a><n>\x1F</n></a>", true, "", XML_PARSE_FORBIDDEN_CHARACTER},
        {"<a>\tx\r\ny</a>", true, "B S(a) T(x\r\ny) E(a) D", XML_PARSE_FINISHED},
        {"<a>x\x01y</a>", false, "B S(a) T(x\x01y) E(a) D", XML_PARSE_FINISHED},
    };
    for (const SCase& item : cases) {
        CXmlTraceParser parser;
        parser.SetRefusingControlCharacters(item.refusing);
        const int result = parser.Run(item.document);
        EXPECT_EQ(item.trace, parser.trace) << "document: " << item.document;
        EXPECT_EQ(item.result, result) << "document: " << item.document;
    }
}

// Whether a text read as one whole document: an element met and every element closed again, no
// second root; declarations, comments and CDATA open nothing, an empty-element tag opens and closes
// one (with attributes too, where the callbacks are told of a start tag alone).
TEST(XmlParser, WholeDocuments)
{
    const struct
    {
        const char* document;
        bool whole;
    } cases[] = {
        {"<data><a>1</a></data>", true},
        {"<?xml version=\"1.0\"?><data><a/><b k=\"v\"/></data>", true},
        {"<!-- c --><data><![CDATA[x]]></data>", true},
        {"<?xml version=\"1.0\"?><data/>", true},
        // Without a declaration the parser counts an empty root as an end too many.
        {"<data/>", false},
        {"<data></data> trailing text", true},
        {"<data><a>1</a>", false},
        {"<data><a>1</a></data><data>", false},
        {"<data></data><more/>", false},
        {"<?xml version=\"1.0\"?>", false},
        {"<!-- only a comment -->", false},
        {"just text", false},
        // The parser's own counting lets a declaration absorb this extra end.
        {"<?xml version=\"1.0\"?><data></data></data>", false},
    };
    for (const auto& item : cases) {
        CXmlTraceParser parser;
        parser.Run(item.document);
        EXPECT_EQ(item.whole, parser.IsWholeDocument()) << "document: " << item.document;
    }
    // A parser run again tells of its last text.
    CXmlTraceParser parser;
    parser.Run("<data>");
    parser.Run("<data></data>");
    EXPECT_TRUE(parser.IsWholeDocument());
}

// A callback may stop the parse: Parse ends at once with XML_PARSE_STOPPED, no later callback.
TEST(XmlParser, ACallbackStopsTheParse)
{
    class CStoppingParser : public CXmlTraceParser
    {
    protected:
        void OnEndElement(LPCSTR name) override
        {
            CXmlTraceParser::OnEndElement(name);
            if (std::string(name) == "b") {
                StopParse();
            }
        }
    };
    CStoppingParser parser;
    EXPECT_EQ(XML_PARSE_STOPPED, parser.Run("<a><b>1</b><c>2</c></a>"));
    EXPECT_EQ("B S(a) S(b) T(1) E(b)", parser.trace);
    EXPECT_FALSE(parser.IsWholeDocument());
}

} // namespace
