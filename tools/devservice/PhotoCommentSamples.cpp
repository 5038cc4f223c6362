// The photo comments' sample data: jiwoo's album "전시회" holds a photo with comments over three
// pages, replies among them (some by minji, so that minji may delete them on another member's
// album), and a photo with one comment by minji and nothing else; her folder "비밀 스케치" is
// closed to everyone but her (the comments answer 503 there).
#include "SampleData.h"

#include <string>

namespace devservice {

namespace {

struct SSampleComment
{
    const char* writer;
    const char* text;
    int reply; // 1: a reply to the comment before it
};

constexpr SSampleComment kExhibitionComments[] = {
    {"minji", "색감이 정말 따뜻하다!", 0},
    {"jiwoo", "고마워 민지야 :)", 1},
    {"junho", "전시회 언제까지 해?", 0},
    {"jiwoo", "이번 달 말까지!", 1},
    {"seoyeon", "나도 보러 갈게요.", 0},
    {"hyunwoo", "액자도 직접 고른 거예요?", 0},
    {"jiwoo", "네, 나무 액자로 골랐어요.", 1},
    {"minji", "주말에 같이 가자!", 0},
    {"sora", "벚꽃 그림이 제일 좋아요.", 0},
    {"junho", "입장료는 있어?", 0},
    {"jiwoo", "무료예요~", 1},
    {"minji", "사진으로 봐도 멋지다.", 0},
    {"seoyeon", "다음 작품도 기대할게요.", 0},
    {"hyunwoo", "조명이 참 예쁘네요.", 0},
    {"minji", "축하해 지우야!", 0},
    {"jiwoo", "와줘서 고마워!", 1},
    {"sora", "엽서도 파나요?", 0},
    {"junho", "다음엔 유화도 해봐.", 0},
    {"seoyeon", "포스터 디자인도 좋아요.", 0},
    {"minji", "또 보러 갈게!", 0},
};

class CPhotoCommentSampleWriter
{
public:
    CPhotoCommentSampleWriter(CDatabase& db, const LocalTime& today) : m_db(db), m_today(today) {}

    void Write()
    {
        AddFolder(7, "전시회", 1);
        const long long exhibition = AddPhoto(7, "봄 전시회", "첫 개인 전시회를 열었어요.", 6);
        long long parent = 0;
        int minutes = 0;
        for (const SSampleComment& comment : kExhibitionComments) {
            const long long number = AddComment(exhibition, comment.reply != 0 ? parent : 0, comment.writer,
                                                comment.text, 5, minutes += 7);
            if (comment.reply == 0) {
                parent = number;
            }
        }
        const long long studio = AddPhoto(7, "작업실", "물감 냄새 가득한 작업실.", 4);
        AddComment(studio, 0, "minji", "작업실 분위기 최고!", 0, 30);
        AddFolder(8, "비밀 스케치", 0);
        const long long secret = AddPhoto(8, "미완성 스케치", "아직 보여줄 수 없어요.", 2);
        AddComment(secret, 0, "jiwoo", "나만 보는 메모.", 1, 10);
    }

private:
    std::string Stamp(int daysAgo, int minutes) const
    {
        LocalTime time = AddDays(m_today, -daysAgo);
        time.hour = 9;
        time.minute = 0;
        time.second = 0;
        return FormatStamp(AddMinutes(time, minutes));
    }

    void AddFolder(int board, const char* name, int open)
    {
        m_db.Run("INSERT INTO photo_folders(owner, board_no, name, bopen) VALUES('jiwoo', ?, ?, ?)",
                 {board, name, open});
    }

    long long AddPhoto(int board, const char* title, const char* message, int daysAgo)
    {
        m_db.Run("INSERT INTO photos(owner, board_no, writer, title, message, written) "
                 "VALUES('jiwoo', ?, 'jiwoo', ?, ?, ?)",
                 {board, title, message, Stamp(daysAgo, 0)});
        return m_db.GetLastInsertId();
    }

    long long AddComment(long long photo, long long parent, const char* writer, const char* text, int daysAgo,
                         int minutes)
    {
        m_db.Run(
            "INSERT INTO photo_replies(pph_no, parent_no, writer, message, written) VALUES(?, ?, ?, ?, ?)",
            {photo, parent, writer, text, Stamp(daysAgo, minutes)});
        return m_db.GetLastInsertId();
    }

    CDatabase& m_db;
    LocalTime m_today;
};

} // namespace

void WritePhotoCommentSamples(CDatabase& db, const LocalTime& today)
{
    CPhotoCommentSampleWriter(db, today).Write();
}

} // namespace devservice
