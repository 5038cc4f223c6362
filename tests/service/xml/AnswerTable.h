// The table every answer format is checked with: a full answer that fills every field of the
// record (its dump is compared whole, and Clear must empty all of it), then cases parsed into a
// record that still holds the full answer, each compared whole with what it must leave.
#pragma once

#include "platform/CString.h"
#include "platform/Utf8.h"
#include "support/FieldDump.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using FieldMap = CFieldDump::FieldMap;
// Elements and their texts, in answer order (UTF-8).
using ElementList = std::vector<std::pair<std::string, std::string>>;

struct AnswerCase
{
    const char* name;
    std::string xml; // UTF-8
    FieldMap expected;
};

inline CString WideFromUtf8(const std::string& text)
{
    return CString(platform::utf8::ToWideLossy(text));
}

// "<name>text</name>" for each element.
inline std::string Elements(const ElementList& elements)
{
    std::string xml;
    for (const auto& [name, text] : elements) {
        xml += "<" + name + ">" + text + "</" + name + ">";
    }
    return xml;
}

// The elements as fields of the same names under a prefix ("" for the record itself).
inline FieldMap Fields(const std::string& prefix, const ElementList& elements)
{
    FieldMap fields;
    for (const auto& [name, text] : elements) {
        fields[prefix + name] = text;
    }
    return fields;
}

inline FieldMap Merge(std::initializer_list<FieldMap> parts)
{
    FieldMap all;
    for (const FieldMap& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

template <typename Parser, typename Record>
void ParseAnswer(const std::string& xml, Record& record)
{
    Parser parser;
    ASSERT_TRUE(parser.SetText(WideFromUtf8(xml).GetString()));
    ASSERT_TRUE(parser.SetResult(&record));
    parser.Parse();
}

// `unfilled` counts the fields no answer of the format can fill (they stay out of the full
// dump).
template <typename Parser, typename Record>
void CheckAnswerTable(const AnswerCase& full, const std::vector<AnswerCase>& cases, int unfilled = 0)
{
    Record filled;
    ParseAnswer<Parser>(full.xml, filled);
    const CFieldDump dump = DumpRecord(filled);
    EXPECT_EQ(full.expected, dump.GetFields()) << full.name;
    EXPECT_EQ(dump.GetVisited() - unfilled, static_cast<int>(dump.GetFields().size()))
        << full.name << ": the full answer leaves fields empty";

    Record cleared = filled;
    cleared.Clear();
    EXPECT_EQ(FieldMap(), DumpRecord(cleared).GetFields()) << "Clear leaves fields";

    for (const AnswerCase& item : cases) {
        Record record = filled;
        ParseAnswer<Parser>(item.xml, record);
        EXPECT_EQ(item.expected, DumpRecord(record).GetFields()) << item.name;
    }
}
