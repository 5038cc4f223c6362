// The answer of the service's guestbook list call as the benchmarks read it: a page of the given
// number of entries, as the service writes it, with and without its HTTP head.
#pragma once

#include "platform/CodePage.h"

#include <map>
#include <string>

namespace guestbook_answer {

// Works in two passes: the first call has no output buffer and only returns the number of bytes
// needed, and the second fills a string of exactly that size.
inline std::string ToUtf8(const std::u16string& text)
{
    // The source length is passed explicitly, so no terminator is counted and none ends up in the
    // result.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr,
                        nullptr);
    return out;
}

// The text goes in unescaped, so callers must pass markup that is already valid: a CDATA section,
// or entity references for characters such as & and <.
inline void AddField(std::u16string& body, const std::u16string& name, const std::u16string& text)
{
    body += u"<" + name + u">" + text + u"</" + name + u">";
}

inline std::u16string ToWide(long number)
{
    std::u16string text;
    for (char digit : std::to_string(number)) {
        text.push_back(static_cast<char16_t>(digit));
    }
    return text;
}

// A guestbook page as the service writes it: all entries inside one "vi", each begun by its
// "is_secret", with one reply each; Korean names and texts, CDATA and entity references.
inline std::string MakeAnswerBody(int entries)
{
    const std::u16string names[] = {u"김민수", u"이서연", u"박지훈", u"최유진", u"정하늘"};
    const std::u16string contents[] = {
        u"오늘도 좋은 하루 보내세요! 홈뜰에 다녀갑니다.",
        u"사진 정말 예쁘네요. 다음에 같이 산책 가요.",
        u"생일 축하해요~ 맛있는 거 많이 먹고 행복한 하루 되길 바랄게요.",
        u"이음 신청했어요. 받아 주실 거죠?",
    };
    std::u16string body = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>";
    AddField(body, u"tot_num", ToWide(entries));
    AddField(body, u"tot_page", ToWide(entries / 10));
    AddField(body, u"p_page", u"1");
    AddField(body, u"p_vi_num", ToWide(entries));
    AddField(body, u"new_cnt", u"3");
    AddField(body, u"visitbook_notice", u"<![CDATA[방명록에 <예쁜 말> 남겨 주세요 & 감사합니다]]>");
    AddField(body, u"ie_flag", u"y");
    body += u"<vi>\n";
    // With zero entries the loop adds nothing and the "vi" element holds only its line break.
    for (int i = 0; i < entries; ++i) {
        const std::u16string id = ToWide(100000 + i);
        AddField(body, u"is_secret", i % 7 == 0 ? u"1" : u"0");
        AddField(body, u"search_year", u"2009");
        AddField(body, u"year_no", id);
        AddField(body, u"list_no", id);
        AddField(body, u"item_seq", u"GB" + id);
        AddField(body, u"write_dt", u"2009-05-01 12:34:56");
        AddField(body, u"writer_id", u"member" + id);
        AddField(body, u"writer_nm", names[i % 5]);
        // Every third entry is a CDATA section, where the bare "<" of "<3" is legal; the others
        // join two texts with an escaped ampersand. Entry 0 wraps contents[0], entry 3 wraps
        // contents[3], and entry 7 joins contents[3] with contents[0], as the index wraps round.
        AddField(body, u"content",
                 i % 3 == 0 ? u"<![CDATA[" + contents[i % 4] + u" <3]]>"
                            : contents[i % 4] + u" &amp; " + contents[(i + 1) % 4]);
        AddField(body, u"vi_reply_cnt", u"1");
        body += u"<vi_reply>";
        AddField(body, u"reply_no", u"1");
        AddField(body, u"reply_item_seq", u"RE" + id);
        AddField(body, u"reply_writer_id", u"owner");
        // The offset of 2 keeps the reply's name different from the entry's: entry 4 is written by
        // names[4] and answered by names[1].
        AddField(body, u"reply_writer_nm", names[(i + 2) % 5]);
        AddField(body, u"reply_write_dt", u"2009-05-02 08:00:00");
        AddField(body, u"reply_content", u"고마워요 &lt;3");
        AddField(body, u"deco_type", u"2");
        AddField(body, u"reply_voice_flag", u"0");
        body += u"</vi_reply>\n";
    }
    body += u"</vi></data>\n";
    return ToUtf8(body);
}

inline std::string MakeAnswer(int entries)
{
    // Content-Length must count UTF-8 bytes, so the size is taken after the conversion: a Hangul
    // syllable is one UTF-16 unit but three bytes here.
    const std::string body = MakeAnswerBody(entries);
    return "HTTP/1.1 200 OK\r\nContent-Type: TEXT/XML; charset=utf-8\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Builds each size on its first request and keeps it until the program ends. The returned
// reference stays valid when other sizes are added, because a std::map does not move its elements.
// The lookup and insertion take no lock, so calls must not overlap between threads.
inline const std::string& GetAnswer(int entries)
{
    static std::map<int, std::string> answers;
    auto found = answers.find(entries);
    if (found == answers.end()) {
        found = answers.emplace(entries, MakeAnswer(entries)).first;
    }
    return found->second;
}

// The body alone, made once per size.
inline const std::string& GetAnswerBody(int entries)
{
    // Separate from the map in GetAnswer, so a size asked for in both forms has its body built and
    // stored twice.
    static std::map<int, std::string> bodies;
    auto found = bodies.find(entries);
    if (found == bodies.end()) {
        found = bodies.emplace(entries, MakeAnswerBody(entries)).first;
    }
    return found->second;
}

} // namespace guestbook_answer
