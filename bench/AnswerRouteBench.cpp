// The XML push parser against expat on one guestbook list answer of several hundred entries.
//
// Both count the elements and the bytes of character data they are handed, which is the work
// every response parser starts with. The push parser reads the answer in the ANSI page, as
// SetText hands it over; expat reads the same answer in UTF-8, as it comes from the service.
// The program's own road (wide text through SetText, then the parse) is measured as well. The
// last lines give the time per document of each against expat.
#include "service/xml/XmlParser.h"

#include "platform/CodePage.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ENTRY_COUNT = 400;

struct Work
{
    long elements = 0;
    long textBytes = 0;
};

struct GuestbookAnswer
{
    std::u16string wide;
    std::string ansi;
    std::string utf8;
    long elements = 0;
    long ansiTextBytes = 0;
    long utf8TextBytes = 0;
};

std::string Convert(UINT page, const std::u16string& text)
{
    int length = WideCharToMultiByte(page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                     nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(page, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr,
                        nullptr);
    return out;
}

// Builds the answer once per encoding and keeps what the parsers must report.
class CAnswerBuilder
{
public:
    explicit CAnswerBuilder(GuestbookAnswer& answer) : m_answer(answer) {}

    void Open(const std::u16string& name)
    {
        m_answer.wide += u"<" + name + u">";
        ++m_answer.elements;
    }

    void Close(const std::u16string& name) { m_answer.wide += u"</" + name + u">"; }

    // A text written with entity references; decoded is what the parsers hand over.
    void Text(const std::u16string& written, const std::u16string& decoded)
    {
        m_answer.wide += written;
        Count(decoded);
    }

    void Cdata(const std::u16string& text)
    {
        m_answer.wide += u"<![CDATA[" + text + u"]]>";
        Count(text);
    }

    void Field(const std::u16string& name, const std::u16string& text)
    {
        Open(name);
        Text(text, text);
        Close(name);
    }

private:
    void Count(const std::u16string& text)
    {
        m_answer.ansiTextBytes += static_cast<long>(Convert(CP_ACP, text).size());
        m_answer.utf8TextBytes += static_cast<long>(Convert(CP_UTF8, text).size());
    }

    GuestbookAnswer& m_answer;
};

GuestbookAnswer MakeGuestbookAnswer()
{
    const std::u16string names[] = {u"김민수", u"이서연", u"박지훈", u"최유진", u"정하늘"};
    const std::u16string contents[] = {
        u"오늘도 좋은 하루 보내세요! 홈뜰에 다녀갑니다.",
        u"사진 정말 예쁘네요. 다음에 같이 산책 가요.",
        u"생일 축하해요~ 맛있는 거 많이 먹고 행복한 하루 되길 바랄게요.",
        u"이음 신청했어요. 받아 주실 거죠?",
    };
    GuestbookAnswer answer;
    answer.wide = u"<?xml version=\"1.0\"?>";
    CAnswerBuilder builder(answer);
    builder.Open(u"data");
    builder.Field(u"tot_num", u"400");
    builder.Field(u"tot_page", u"40");
    builder.Field(u"p_page", u"1");
    builder.Field(u"p_vi_num", u"10");
    builder.Field(u"new_cnt", u"3");
    builder.Open(u"visitbook_notice");
    builder.Cdata(u"방명록에 <예쁜 말> 남겨 주세요 & 감사합니다");
    builder.Close(u"visitbook_notice");
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        std::u16string id;
        for (char digit : std::to_string(100000 + i)) {
            id.push_back(static_cast<char16_t>(digit));
        }
        builder.Open(u"vi");
        builder.Field(u"is_secret", i % 7 == 0 ? u"1" : u"0");
        builder.Field(u"search_year", u"2009");
        builder.Field(u"year_no", id);
        builder.Field(u"list_no", id);
        builder.Field(u"item_seq", u"GB" + id);
        builder.Field(u"write_dt", u"2009-05-01 12:34:56");
        builder.Field(u"writer_id", u"member" + id);
        builder.Field(u"writer_nm", names[i % 5]);
        builder.Open(u"content");
        if (i % 3 == 0) {
            builder.Cdata(contents[i % 4] + u" <3");
        } else {
            builder.Text(contents[i % 4] + u" &amp; " + contents[(i + 1) % 4],
                         contents[i % 4] + u" & " + contents[(i + 1) % 4]);
        }
        builder.Close(u"content");
        builder.Field(u"vi_reply_cnt", u"1");
        builder.Open(u"vi_reply");
        builder.Field(u"reply_no", u"1");
        builder.Field(u"reply_item_seq", u"RE" + id);
        builder.Field(u"reply_writer_id", u"owner");
        builder.Field(u"reply_writer_nm", names[(i + 2) % 5]);
        builder.Field(u"reply_write_dt", u"2009-05-02 08:00:00");
        builder.Open(u"reply_content");
        builder.Text(u"고마워요 &lt;3", u"고마워요 <3");
        builder.Close(u"reply_content");
        builder.Field(u"reply_voice_flag", u"0");
        builder.Close(u"vi_reply");
        builder.Close(u"vi");
    }
    builder.Field(u"ie_flag", u"y");
    builder.Close(u"data");
    answer.ansi = Convert(CP_ACP, answer.wide);
    answer.utf8 = Convert(CP_UTF8, answer.wide);
    return answer;
}

const GuestbookAnswer& GetAnswer()
{
    static const GuestbookAnswer answer = MakeGuestbookAnswer();
    return answer;
}

class CCountingParser : public CXmlParser
{
public:
    Work work;

protected:
    void OnBeginDocument() override { work = {}; }

    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override
    {
        // The declaration comes as a start tag; an answer's parser matches no element to it.
        if (name[0] != '?') {
            ++work.elements;
        }
    }

    void OnCharacters(LPCSTR text, int length) override { work.textBytes += length; }
    void OnEndElement(LPCSTR name) override {}
    void OnEndDocument() override {}
};

void CheckWork(benchmark::State& state, const Work& work, long textBytes)
{
    const GuestbookAnswer& answer = GetAnswer();
    if (work.elements != answer.elements || work.textBytes != textBytes) {
        state.SkipWithError("the parser did not report the whole answer");
    }
}

void PushParser(benchmark::State& state)
{
    const GuestbookAnswer& answer = GetAnswer();
    CCountingParser parser;
    for (auto _ : state) {
        parser.SetInput(answer.ansi.c_str());
        benchmark::DoNotOptimize(parser.Parse());
    }
    CheckWork(state, parser.work, answer.ansiTextBytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.ansi.size()));
}

void PushParserFromWideText(benchmark::State& state)
{
    const GuestbookAnswer& answer = GetAnswer();
    CCountingParser parser;
    for (auto _ : state) {
        parser.SetText(answer.wide.c_str());
        benchmark::DoNotOptimize(parser.Parse());
    }
    CheckWork(state, parser.work, answer.ansiTextBytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.ansi.size()));
}

void XMLCALL OnExpatStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    ++static_cast<Work*>(data)->elements;
}

void XMLCALL OnExpatEnd(void* data, const XML_Char* name)
{}

void XMLCALL OnExpatCharacters(void* data, const XML_Char* text, int length)
{
    static_cast<Work*>(data)->textBytes += length;
}

struct ExpatParserFree
{
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

void Expat(benchmark::State& state)
{
    const GuestbookAnswer& answer = GetAnswer();
    std::unique_ptr<XML_ParserStruct, ExpatParserFree> parser(XML_ParserCreate(nullptr));
    Work work;
    for (auto _ : state) {
        XML_ParserReset(parser.get(), nullptr);
        work = {};
        XML_SetUserData(parser.get(), &work);
        XML_SetElementHandler(parser.get(), OnExpatStart, OnExpatEnd);
        XML_SetCharacterDataHandler(parser.get(), OnExpatCharacters);
        benchmark::DoNotOptimize(
            XML_Parse(parser.get(), answer.utf8.data(), static_cast<int>(answer.utf8.size()), XML_TRUE));
    }
    CheckWork(state, work, answer.utf8TextBytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.utf8.size()));
}

BENCHMARK(PushParser);
BENCHMARK(PushParserFromWideText);
BENCHMARK(Expat);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        double expat = 0;
        if (!reporter.FindTime("Expat", expat)) {
            return;
        }
        const GuestbookAnswer& answer = GetAnswer();
        std::printf("answer: %d entries, %zu bytes in the ANSI page, %zu bytes in UTF-8\n", ENTRY_COUNT,
                    answer.ansi.size(), answer.utf8.size());
        for (const std::string& name : reporter.GetNames()) {
            if (name != "Expat") {
                reporter.PrintRatio(name + " / Expat, time per document", name, "Expat");
            }
        }
    });
}
