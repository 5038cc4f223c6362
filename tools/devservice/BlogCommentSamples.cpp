// The blog comments' samples: junho's post "자전거 타고 한강까지" (blog ajunho) gathers twenty
// comments and replies over three pages of nine: comments by minji (so that she may delete her
// own on his blog), seoyeon (one of them secret) and hyunwoo, replies by junho under some of them.
// His other posts keep what SampleData.cpp gives them (one page, a reply, or no comment at all).
#include "SampleData.h"

#include <string>

namespace devservice {

namespace {

struct SSampleComment
{
    const char* writer;
    const char* text;
    int reply;  // 1: a reply to the comment before it
    int secret; // 1: read by the blog's owner and the writer alone
};

constexpr SSampleComment kRideComments[] = {
    {"minji", "한강까지 자전거라니 대단해!", 0, 0},
    {"junho", "다음엔 같이 가자 :)", 1, 0},
    {"hyunwoo", "저도 주말마다 타요.", 0, 0},
    {"seoyeon", "몇 km 정도 돼요?", 0, 0},
    {"junho", "왕복 25km 정도요.", 1, 0},
    {"minji", "돌아오는 길엔 라면 먹었어?", 0, 0},
    {"seoyeon", "비밀 댓글이에요.", 0, 1},
    {"hyunwoo", "헬멧은 꼭 쓰세요!", 0, 0},
    {"junho", "네, 꼭 씁니다.", 1, 0},
    {"minji", "사진도 올려줘.", 0, 0},
    {"seoyeon", "노을 질 때 가면 예뻐요.", 0, 0},
    {"hyunwoo", "자전거 어디 거예요?", 0, 0},
    {"junho", "중고로 샀어요.", 1, 0},
    {"minji", "다음 코스는 어디야?", 0, 0},
    {"junho", "북한강 쪽으로 가보려고.", 1, 0},
    {"seoyeon", "부럽다~", 0, 0},
    {"minji", "나도 자전거 사야겠다.", 0, 0},
    {"hyunwoo", "응원합니다!", 0, 0},
};

class CBlogCommentSampleWriter
{
public:
    CBlogCommentSampleWriter(CDatabase& db, const LocalTime& today) : m_db(db), m_today(today) {}

    void Write()
    {
        const long long post =
            m_db.QueryNumber("SELECT post_seq FROM blog_posts WHERE blog_id = 'ajunho' AND title = ?",
                             {"자전거 타고 한강까지"});
        long long parent = 0;
        int minutes = 0;
        for (const SSampleComment& comment : kRideComments) {
            const long long number =
                AddComment(post, comment.reply != 0 ? parent : 0, comment, minutes += 11);
            if (comment.reply == 0) {
                parent = number;
            }
        }
    }

private:
    long long AddComment(long long post, long long parent, const SSampleComment& comment, int minutes)
    {
        const std::string name =
            m_db.QueryRow("SELECT name FROM members WHERE id = ?", {comment.writer}).Get("name");
        LocalTime time = AddDays(m_today, -2);
        time.hour = 8;
        time.minute = 0;
        time.second = 0;
        m_db.Run(
            "INSERT INTO blog_comments(post_seq, upper_comment_seq, indent, writer, writer_name, content, "
            "secret_yn, written) VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
            {post, parent, parent != 0 ? 1 : 0, comment.writer, name, comment.text,
             comment.secret != 0 ? "y" : "n", FormatStamp(AddMinutes(time, minutes))});
        const long long seq = m_db.GetLastInsertId();
        if (parent == 0) {
            m_db.Run("UPDATE blog_comments SET upper_comment_seq = ? WHERE comment_seq = ?", {seq, seq});
        }
        return seq;
    }

    CDatabase& m_db;
    LocalTime m_today;
};

} // namespace

void WriteBlogCommentSamples(CDatabase& db, const LocalTime& today)
{
    CBlogCommentSampleWriter(db, today).Write();
}

} // namespace devservice
