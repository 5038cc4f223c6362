// The direct conversions of ASCII runs against the code page's own conversion, and the element
// name lookup of the response parsers, whose last answer is remembered, over names that repeat,
// change letter case, or come into the table later.
#include "service/xml/AnsiText.h"

#include "platform/CodePage.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/XmlResponseParser.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Printable: the bytes as hexadecimal.
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += digits[value >> 4];
        out += digits[value & 15];
        out += ' ';
    }
    return out;
}

// What the code page makes of the whole text at once.
CString ThroughTheCodePage(const std::string& bytes)
{
    if (bytes.empty()) {
        return CString();
    }
    std::u16string wide(bytes.size(), u'\0');
    const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                          wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(units > 0 ? units : 0));
    return CString(wide);
}

std::string EveryAsciiByte()
{
    std::string bytes;
    for (int byte = 1; byte < 0x80; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

const std::string kHome = "\xC8\xA8\xB6\xE3"; // two Korean syllables in the ANSI page

// Texts whose first byte at or above 0x80 stands before, at and after the eight-byte steps.
const std::string kTexts[] = {
    "",
    "a",
    "seven b",
    "eight by",
    "nine byte",
    "sixteen bytes ok",
    EveryAsciiByte(),
    kHome,
    "a" + kHome,
    "seven b" + kHome,
    "eight by" + kHome + "tail",
    "nine byte" + kHome,
    "sixteen bytes ok" + kHome + "and more ASCII after it",
    kHome + "then ASCII",
    // A lead byte without its trail byte, at the end and before ASCII; a byte no character
    // starts with.
    "abcdefgh\xC8",
    "abcdefgh\xC8zz",
    "abcdefghij\xFF"
    "k",
    std::string("with a zero\0inside", 18),
};

TEST(AnsiText, AsciiPrefixStopsAtTheFirstHighByte)
{
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(Hex(text));
        std::size_t expected = 0;
        while (expected < text.size() && static_cast<unsigned char>(text[expected]) < 0x80) {
            ++expected;
        }
        EXPECT_EQ(static_cast<int>(expected), CountAsciiPrefix(text.data(), static_cast<int>(text.size())));
    }
}

TEST(AnsiText, TextIsWhatTheCodePageMakesOfIt)
{
    // The same string takes every text in turn, so room left from a longer text is reused.
    CString reused(u"an earlier text longer than several of the ones that follow it");
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(Hex(text));
        CString fresh;
        AssignAnsiText(fresh, text.data(), static_cast<int>(text.size()));
        EXPECT_EQ(ThroughTheCodePage(text), fresh);
        AssignAnsiText(reused, text.data(), static_cast<int>(text.size()));
        EXPECT_EQ(ThroughTheCodePage(text), reused);
        EXPECT_EQ(ThroughTheCodePage(text), AnsiToString(text.data(), static_cast<int>(text.size())));
    }
    AssignAnsiText(reused, nullptr, 3);
    EXPECT_EQ(CString(), reused);
}

class CNameRecord : public CApiRecord
{
public:
    void Clear() override
    {
        first.Empty();
        second.Empty();
        late.Empty();
    }

    CString first;
    CString second;
    CString late;
};

// Two text fields and a container; a third field whose row is added on demand.
class CNameParser : public CXmlResponseParser
{
public:
    CNameParser()
    {
        AddContainer("r");
        AddText("first", &CNameRecord::first);
        AddText("second", &CNameRecord::second);
    }

    void AddLateRow() { AddText("late", &CNameRecord::late); }

    CNameRecord Run(const char16_t* xml)
    {
        CNameRecord record;
        EXPECT_TRUE(SetText(xml));
        SetResult(&record);
        Parse();
        return record;
    }
};

TEST(ResponseParserNames, RepeatedAndChangingNamesFindTheirRows)
{
    const struct
    {
        const char16_t* xml;
        const char16_t* first;
        const char16_t* second;
    } cases[] = {
        {u"<r><first>1</first><first>2</first></r>", u"2", u""},
        // The same name in another letter case is the same element.
        {u"<r><first>1</first><FIRST>2</First><second>3</SECOND></r>", u"2", u"3"},
        {u"<R><First>1</fIrSt></r>", u"1", u""},
        // Names that only begin or end like a known one are unknown: their text goes to the
        // element around them.
        {u"<r><first>1</first><firs>2</firs></r>", u"1", u""},
        {u"<r><first>1<firsts>2</firsts></first></r>", u"2", u""},
        {u"<r><second>a</second><first>b</first><second>c</second><first>d</first></r>", u"d", u"c"},
        // A name outside ASCII never matches, also right after a known name.
        {u"<r><first>1</first><first\u00e9>2</first\u00e9><second>3</second></r>", u"1", u"3"},
    };
    CNameParser parser;
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.xml));
        const CNameRecord record = parser.Run(item.xml);
        EXPECT_EQ(CString(item.first), record.first);
        EXPECT_EQ(CString(item.second), record.second);
    }
}

// A name looked up while unknown is found once the table has a row for it.
TEST(ResponseParserNames, ARowAddedLaterIsFound)
{
    CNameParser parser;
    EXPECT_EQ(CString(), parser.Run(u"<late>x</late>").late);
    parser.AddLateRow();
    EXPECT_EQ(CString(u"x"), parser.Run(u"<late>x</late>").late);
}

} // namespace
