// CXmlParser: the program's small XML push parser.
//
// It walks an 8-bit text in the phone's ANSI code page once, from the first "<" to the end, and
// reports what it finds through virtual callbacks: document start, element start (name and
// attributes), character data, element end, document end. It keeps no tree; a derived class
// keeps whatever state it needs (every response parser and the settings store derive from it).
//
// What it understands: start tags, end tags, empty-element tags, attributes in double quotes,
// CDATA sections, comments and the five predefined entities. It checks nothing beyond counting
// start and end tags. Its quirks, which the derived parsers rely on:
// - an empty-element tag ("<a/>") reports only its end and lowers the depth;
// - an XML declaration or document type declaration counts as a start tag (it opens a level);
// - a comment ends at its first ">"; the rest of a comment holding ">" comes out as text;
// - text is trimmed of blanks at both ends and reported only inside an element; a CDATA
//   section is reported unchanged at any depth;
// - a value not in double quotes runs up to the next blank or "=" (single quotes included);
// - a ">" ends the tag wherever it stands, also inside a quoted value;
// - a start tag with attributes whose last byte is "/" stays a start tag and reports that "/" as
//   one more attribute with an empty value.
//
// Limits: names and values are handed over in 128-byte buffers, cut at 127 bytes on a character
// boundary of the ANSI page; a tag reports at most 16 attributes, further ones are skipped. A
// CDATA section without its "]]>" ends the parse like a tag without its ">" (result 4) and is
// not reported.
#pragma once

#include "platform/Types.h"

#include <string>

// Size of the name and value buffers, terminating zero included.
constexpr int XML_TEXT_SIZE = 128;
// Attributes one start tag reports at most.
constexpr int XML_MAX_ATTRIBUTES = 16;

// Results of CXmlParser::Parse.
enum XmlParseResult : int
{
    XML_PARSE_FINISHED = 0,
    XML_PARSE_NO_INPUT = 3,
    XML_PARSE_UNCLOSED_TAG = 4,
    XML_PARSE_EXTRA_END_TAG = 5,
    // A control character XML does not allow (below 0x20 but tab, line feed and carriage return),
    // for a parser that refuses them: the text is no document, and no callback runs.
    XML_PARSE_FORBIDDEN_CHARACTER = 6,
    // A derived parser stopped the parse from a callback (StopParse): no OnEndDocument.
    XML_PARSE_STOPPED = 7,
};

// Kinds of tag found by CXmlParser::ParseTag.
enum XmlTagKind : int
{
    XML_TAG_START = 2,
    XML_TAG_END = 3, // an end tag or an empty-element tag
    XML_TAG_COMMENT = 5,
    XML_TAG_CDATA = 6,
};

// One attribute as handed to OnStartElement: zero-ended 8-bit texts.
struct XmlAttribute
{
    char name[XML_TEXT_SIZE];
    char value[XML_TEXT_SIZE];
};

class CXmlParser
{
public:
    CXmlParser() = default;
    virtual ~CXmlParser() = default;
    CXmlParser(const CXmlParser&) = delete;
    CXmlParser& operator=(const CXmlParser&) = delete;

    // Replaces the input with a copy of the text up to its zero byte. False for null.
    bool SetInput(LPCSTR text);
    // Converts the wide text to the ANSI code page and sets it as input. False for null.
    bool SetText(LPCWSTR text);
    // Sets as input the UTF-8 bytes up to the first zero byte or length, converted to the ANSI
    // code page as SetText would convert their wide form (malformed parts and characters the
    // page lacks become "?"). The parser's buffers are reused from one input to the next.
    // False for null or an empty text.
    bool SetUtf8(const BYTE* bytes, int length);
    // The same for bytes of the ANSI code page: the input is what SetText would make of their
    // wide form, without a wide copy of the whole text.
    bool SetAnsi(const BYTE* bytes, int length);
    // Runs the callbacks over the whole input; returns an XmlParseResult. The parser may be run
    // again, also after new input.
    int Parse();
    // Whether Parse refuses a text with a control character XML does not allow (off at first).
    void SetRefusingControlCharacters(bool refusing) { m_refusingControls = refusing; }
    // Whether the last Parse read a whole document: it finished, it met an element, and every
    // element it opened was closed again, none more. Declarations ("<?...>", "<!...>") open no
    // element here, and an empty-element tag opens and closes one, whatever the callbacks were
    // told; a second root breaks the document. A text cut short (its root never closed)
    // finishes Parse but is not whole.
    bool IsWholeDocument() const { return m_whole; }

protected:
    // The callbacks. Texts and buffers belong to the parser and are valid only during the call.
    virtual void OnBeginDocument() = 0;
    // name: zero-ended; attributes: count entries (at most XML_MAX_ATTRIBUTES).
    virtual void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) = 0;
    // text: length bytes followed by a zero byte.
    virtual void OnCharacters(LPCSTR text, int length) = 0;
    virtual void OnEndElement(LPCSTR name) = 0;
    virtual void OnEndDocument() = 0;
    // The length of an element name: known at once for the name handed to OnStartElement or
    // OnEndElement, counted for any other text.
    int GetNameLength(LPCSTR name) const;
    // From a callback: Parse ends as soon as the callback returns, with XML_PARSE_STOPPED.
    void StopParse() { m_stopped = true; }

private:
    // Reads the tag between start (just after "<") and end (its ">"); calls OnStartElement or
    // OnEndElement for start and end tags. Returns an XmlTagKind.
    int ParseTag(int start, int end);
    // Follows the nesting of the elements for IsWholeDocument after a tag of the kind.
    void TrackNesting(int kind, int start, int end);
    // The bytes of the code page up to the first zero byte or length, through the reused wide
    // buffer into the ANSI page.
    bool SetConverted(UINT codePage, const BYTE* bytes, int length);
    // The bytes an 8-bit input takes up to its first zero byte or length; 0 for null, an empty
    // text or one too long.
    static int MeasureInput(const BYTE* bytes, int length);
    // The input is the first length bytes of m_data: the zero bytes after it are added.
    void EndInput(int length);
    // Index of the first byte at or after from (a negative from means the position), or -1.
    int FindChar(int from, char byte) const;
    // Index of the last byte of the first occurrence of text at or after from (a negative from
    // means the position), or -1.
    int FindString(int from, const char* text) const;
    // Whether the text, which lies in the input, holds an "&".
    static bool HasAmpersand(const char* text, int length);
    // Appends the bytes with the five predefined entities replaced.
    static void DecodeEntities(const char* bytes, int length, std::string& out);

    bool IsBlankAt(int index, int end) const;
    int SkipBlanks(int index, int end) const;
    // First index from index up to end that holds a blank or "=".
    int FindNameEnd(int index, int end) const;
    void ReportText(int start, int end);

    // The input with zero bytes after it (kInputPadding more than the one that ends it, so that a
    // search may read whole blocks); empty before any input. Its room is kept for the next input,
    // as is the room of the other buffers.
    static constexpr int kInputPadding = 16;
    std::string m_data;
    int m_length = 0; // bytes of input, without the zero byte
    bool m_refusingControls = false;
    bool m_stopped = false;
    // The nesting of the last Parse, as IsWholeDocument tells it.
    int m_elementDepth = 0;
    bool m_sawElement = false;
    bool m_nestingBroken = false;
    bool m_whole = false;
    int m_position = 0;    // where the next search starts
    std::u16string m_wide; // the wide form of an input on its way to the ANSI page
    std::string m_text;    // the text handed to OnCharacters

    char m_name[XML_TEXT_SIZE] = {};
    int m_nameLength = 0; // of m_name
    XmlAttribute m_attributes[XML_MAX_ATTRIBUTES] = {};
};
