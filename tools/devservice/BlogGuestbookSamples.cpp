// The blog guestbooks' sample data: seoyeon's blog guestbook runs over two pages this year and one
// entry the year before, with secret entries (one by minji, whose text she reads, one by junho,
// whose text she does not), replies (one by minji under her own entry), two entries of one day and
// a text with markup; junho's blog gets a secret entry with his reply. Everything is older than
// the news look back, so no member's news changes.
#include "SampleData.h"

#include <iterator>
#include <string>

namespace devservice {

namespace {

struct SSampleEntry
{
    const char* writer;
    const char* text;
    int days;
    bool secret;
    int reply; // 0 an entry; else a reply to the entry before it
};

constexpr SSampleEntry kSeoyeonGuestbook[] = {
    {"minji", "작년에도 왔었지! 올해도 잘 부탁해.", 430, false, 0},
    {"minji", "서연아 블로그 개설 축하해!", 58, false, 0},
    {"seoyeon", "고마워 민지야!", 57, false, 1},
    {"minji", "앞으로 자주 올게.", 56, false, 2},
    {"junho", "비밀 이야기 하나 할게요.", 52, true, 0},
    {"seoyeon", "네, 잘 읽었어요.", 51, false, 1},
    {"minji", "이건 우리끼리 비밀이야 :)", 47, true, 0},
    {"seoyeon", "알겠어, 비밀!", 46, false, 1},
    {"jiwoo", "포스터 디자인 멋져요.", 33, false, 0},
    {"hyunwoo", "저도 배우고 싶어요.", 33, false, 0},
    {"sora", "<b>굵게</b> & \"따옴표\" 그대로 보여요?", 25, false, 0},
    {"minji", "여행 사진 언제 올려?", 20, false, 0},
    {"junho", "전시회 잘 봤어요.", 15, false, 0},
    {"jiwoo", "오늘도 좋은 하루!", 12, false, 0},
    {"hyunwoo", "사진 잘 보고 갑니다.", 9, false, 0},
    {"sora", "다음 글 기대할게요.", 8, false, 0},
};

constexpr SSampleEntry kJunhoGuestbook[] = {
    {"hyunwoo", "블로그 구경 왔어요.", 50, false, 0},
    {"sora", "준호님께만 보이는 글이에요.", 44, true, 0},
    {"junho", "비밀글 고마워요!", 42, false, 1},
};

class CBlogGuestbookSampleWriter
{
public:
    CBlogGuestbookSampleWriter(CDatabase& db, const LocalTime& today) : m_db(db), m_today(today) {}

    void Write(const std::string& blogId, const SSampleEntry* entries, std::size_t count)
    {
        long long listNo = 0;
        int year = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const SSampleEntry& entry = entries[i];
            const std::string written = Stamp(entry.days);
            if (entry.reply == 0) {
                year = std::stoi(written.substr(0, 4));
                listNo = m_db.QueryNumber(
                    "SELECT coalesce(max(list_no), 0) + 1 FROM blog_guestbook WHERE blog_id = ? AND year = ?",
                    {blogId, year});
            }
            const std::string name =
                m_db.QueryRow("SELECT name FROM members WHERE id = ?", {std::string(entry.writer)})
                    .Get("name");
            m_db.Run(
                "INSERT INTO blog_guestbook(blog_id, year, list_no, reply_no, writer, writer_name, content, "
                "is_secret, written) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {blogId, year, listNo, entry.reply, std::string(entry.writer), name, std::string(entry.text),
                 entry.secret ? "y" : "n", written});
        }
    }

private:
    // A time of day later for each item of the same day, so that they keep their order.
    std::string Stamp(int daysAgo)
    {
        LocalTime time = AddDays(m_today, -daysAgo);
        m_sameDay = daysAgo == m_lastDays ? m_sameDay + 1 : 0;
        m_lastDays = daysAgo;
        ++m_counter;
        time.hour = 10 + 2 * m_sameDay;
        time.minute = (m_counter * 7) % 60;
        time.second = 0;
        return FormatStamp(time);
    }

    CDatabase& m_db;
    LocalTime m_today;
    int m_counter = 0;
    int m_lastDays = -1;
    int m_sameDay = 0;
};

} // namespace

void WriteBlogGuestbookSamples(CDatabase& db, const LocalTime& today)
{
    CBlogGuestbookSampleWriter writer(db, today);
    writer.Write("aseoyeon", kSeoyeonGuestbook, std::size(kSeoyeonGuestbook));
    writer.Write("ajunho", kJunhoGuestbook, std::size(kJunhoGuestbook));
}

} // namespace devservice
