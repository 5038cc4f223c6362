// CStringTokenizer: splits an 8-bit text at a delimiter of one or more bytes, one token at a
// time. HTTP answers, notification command lines and deep links are taken apart with it.
//
// The scan has edges that callers rely on: a last piece shorter than the delimiter is not
// returned, a text ending with the delimiter gives no empty token after it, and with a one-byte
// delimiter a delimiter in the very last byte stays in the last token.
#pragma once

#include "platform/Types.h"

#include <string>

class CStringTokenizer
{
public:
    CStringTokenizer() = default;
    // The low byte of the character is the one-byte delimiter.
    CStringTokenizer(const WCHAR* text, WCHAR delimiter);
    // Text and delimiter are converted to the ANSI code page.
    CStringTokenizer(const WCHAR* text, const WCHAR* delimiter);
    CStringTokenizer(const char* text, const char* delimiter);
    virtual ~CStringTokenizer();

    CStringTokenizer(const CStringTokenizer&) = delete;
    CStringTokenizer& operator=(const CStringTokenizer&) = delete;

    virtual void Clear();
    virtual bool FreeToken();
    virtual bool FreeDelimiter();
    virtual void ZeroFields();
    virtual void Rewind();
    virtual void SetText(const char* text);
    virtual void SetWideText(const WCHAR* text);
    virtual bool SetDelimiterChar(char delimiter);
    // A length of -1 takes the bytes up to the terminating zero.
    virtual bool SetDelimiter(const char* delimiter, int length);
    virtual const char* GetDelimiter() const;
    virtual void SetDelimiterLength(int length);
    virtual int GetDelimiterLength() const;
    virtual bool SetPosition(int position);
    virtual bool RereadToken();
    virtual bool NextToken();
    virtual bool IsValidPosition(int position) const;
    virtual bool HasToken() const;
    virtual bool HasMore() const;
    // The last token read, or null before the first; valid until the next NextToken.
    virtual const char* GetToken() const;
    virtual const char* GetText() const;

    int GetPosition() const { return m_position; }
    int GetTokenLength() const { return m_hasToken ? static_cast<int>(m_token.size()) : 0; }

private:
    int GetTextLength() const;

    std::string m_text;
    bool m_hasText = false;
    std::string m_token;
    bool m_hasToken = false;
    int m_position = 0;
    std::string m_delimiter;
    bool m_hasDelimiter = false;
    int m_delimiterLength = 0;
};
