// A parser that writes every callback into a trace line, for the parser's tests:
// "B" document start, "S(name k="v")" element start, "T(text)" characters, "E(name)" element
// end, "D" document end, separated by single spaces. It also checks what every callback must
// hold: buffers within their size, texts zero-ended, at most 16 attributes.
#pragma once

#include "service/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

class CXmlTraceParser : public CXmlParser
{
public:
    std::string trace;
    std::vector<std::string> texts;

    // Parses the text with a new trace; returns the result code.
    int Run(const std::string& document)
    {
        EXPECT_TRUE(SetInput(document.c_str()));
        return Run();
    }

    int Run()
    {
        trace.clear();
        texts.clear();
        return Parse();
    }

protected:
    void OnBeginDocument() override { Add("B"); }

    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override
    {
        CheckBuffer(name);
        EXPECT_GE(count, 0);
        EXPECT_LE(count, XML_MAX_ATTRIBUTES);
        std::string line = "S(" + std::string(name);
        for (int i = 0; i < count; ++i) {
            CheckBuffer(attributes[i].name);
            CheckBuffer(attributes[i].value);
            line += " " + std::string(attributes[i].name) + "=\"" + attributes[i].value + "\"";
        }
        Add(line + ")");
    }

    void OnCharacters(LPCSTR text, int length) override
    {
        EXPECT_GE(length, 0);
        EXPECT_EQ('\0', text[length]);
        texts.emplace_back(text, static_cast<std::size_t>(length));
        Add("T(" + texts.back() + ")");
    }

    void OnEndElement(LPCSTR name) override
    {
        CheckBuffer(name);
        Add("E(" + std::string(name) + ")");
    }

    void OnEndDocument() override { Add("D"); }

private:
    void Add(const std::string& line)
    {
        if (!trace.empty()) {
            trace += ' ';
        }
        trace += line;
    }

    static void CheckBuffer(LPCSTR text)
    {
        EXPECT_LT(strnlen(text, XML_TEXT_SIZE), static_cast<size_t>(XML_TEXT_SIZE));
    }
};
