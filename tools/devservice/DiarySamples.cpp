// The diary samples of the comment pages: an entry of 정지우's drawing diary that her friends
// talked over for three days, comments with the replies to them, more than one page of them.
// 최현우's mountain diary holds pictures of every kind the phone meets: PNG, GIF, a picture the
// picture host does not have and one whose bytes are no picture, each followed by a good one.
#include "PictureMaker.h"
#include "SampleData.h"

#include <string>

namespace devservice {

namespace {

struct SampleComment
{
    const char* writer;
    const char* text;
    int daysAgo;
    int replyTo; // the index of the comment answered, -1 for a comment
};

const SampleComment kGalleryComments[] = {
    {"minji", "나도 그 전시 보고 싶었어! 어땠어?", 4, -1},
    {"jiwoo", "생각보다 훨씬 좋았어. 꼭 가봐!", 4, 0},
    {"seoyeon", "사진도 올려줘~", 4, -1},
    {"junho", "다음 주에 같이 가자.", 3, -1},
    {"jiwoo", "좋아, 토요일 어때?", 3, 3},
    {"junho", "토요일 좋아!", 3, 3},
    {"hyunwoo", "그림 그리는 모습이 상상된다 ㅎㅎ", 3, -1},
    {"sora", "지우야 나도 끼워줘!", 2, -1},
    {"jiwoo", "물론이지~", 2, 7},
    {"minji", "그럼 넷이 가는 거다!", 2, 7},
    {"seoyeon", "전시 끝나기 전에 가야 해.", 2, -1},
    {"minji", "도슨트 시간 맞춰서 가자.", 2, -1},
    {"jiwoo", "오후 2시 도슨트가 좋대.", 2, 11},
    {"hyunwoo", "나도 시간 되면 갈게.", 2, -1},
};

std::string StampAt(const LocalTime& today, int daysAgo, int minute)
{
    LocalTime time = AddDays(today, -daysAgo);
    time.hour = 10;
    time.minute = 0;
    time.second = 0;
    return FormatStamp(AddMinutes(time, minute));
}

struct SPictureEntry
{
    int daysAgo;
    const char* text;
    const char* pictures; // the content's picture markers
};

// Newest first: the first page of the diary lists them in this order. Older than the friends'
// news look back, so that the news stay as they were.
const SPictureEntry kMountainEntries[] = {
    {40, "관악산 야경. 사진 파일이 망가졌다.",
     "{{{pic:upload/hyunwoo_damaged}}}{{{pic:diary/hyunwoo/night_480x360}}}"},
    {41, "도봉산 바위 능선. 첫 사진은 어디 갔을까.",
     "{{{pic:missing/none}}}{{{pic:diary/hyunwoo/rock_480x360}}}"},
    {42, "수락산 계곡 물소리.", "{{{pic:upload/hyunwoo_gif}}}"},
    {43, "설악산 단풍이 절정이었다.", "{{{pic:upload/hyunwoo_png}}}"},
};

void AddSampleUpload(CDatabase& db, const char* name, const char* filename, const std::string& bytes,
                     const std::string& written)
{
    db.Run("INSERT INTO uploads(name, member, filename, bytes, written) VALUES(?, ?, ?, ?, ?)",
           {name, "hyunwoo", filename, bytes, written});
}

void WriteMountainDiary(CDatabase& db, const LocalTime& today)
{
    const std::string stored = StampAt(today, 44, 0);
    AddSampleUpload(db, "hyunwoo_png", "단풍.png", MakePicturePng("hyunwoo_autumn", 480, 360), stored);
    AddSampleUpload(db, "hyunwoo_gif", "계곡.gif", MakePictureGif("hyunwoo_valley", 320, 240), stored);
    AddSampleUpload(db, "hyunwoo_damaged", "야경.jpg", "\xFF\xD8\xFF\xE0 not a picture after all", stored);
    for (const SPictureEntry& entry : kMountainEntries) {
        const std::string written = StampAt(today, entry.daysAgo, 0);
        db.Run("INSERT INTO diary_entries(owner, folder_no, diary_date, content, face_cd, weather_cd, "
               "written) VALUES(?, ?, ?, ?, ?, ?, ?)",
               {"hyunwoo", 1, DayText(written), std::string(entry.text) + entry.pictures, 1, 1, written});
    }
}

} // namespace

void WriteDiarySamples(CDatabase& db, const LocalTime& today)
{
    WriteMountainDiary(db, today);
    const std::string written = StampAt(today, 4, 0);
    db.Run(
        "INSERT INTO diary_entries(owner, folder_no, diary_date, content, face_cd, weather_cd, written) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)",
        {"jiwoo", 1, DayText(written),
         "친구들과 미술관에 다녀왔다. 빛을 그린 그림들 앞에서 한참을 서 있었다. 집에 와서 따라 그려 보았는데 "
         "생각만큼 쉽지 않았다. 그래도 다음엔 더 잘 그릴 수 있을 것 같다.",
         4, 1, written});
    const long long entry = db.GetLastInsertId();
    long long seqs[std::size(kGalleryComments)] = {};
    int minute = 30;
    for (std::size_t i = 0; i < std::size(kGalleryComments); ++i) {
        const SampleComment& comment = kGalleryComments[i];
        const long long parent = comment.replyTo < 0 ? 0 : seqs[comment.replyTo];
        db.Run("INSERT INTO diary_replies(diary_seq, parent_seq, writer, message, written) VALUES(?, ?, ?, "
               "?, ?)",
               {entry, parent, comment.writer, comment.text, StampAt(today, comment.daysAgo, minute)});
        seqs[i] = db.GetLastInsertId();
        minute += 7;
    }
}

} // namespace devservice
