// The albums' own samples, beside the ones every member has: jiwoo's album that opens on a folder
// of its own choice, with a group header, a folder of four photos, one of eighteen for friends
// only, a closed folder (a photo without text) and a folder of copied photos.
//
// Two album settings live in the meta table as name/value rows: "album_tot_view:<owner>" (the
// album opens on every photo, "1", the default, or on its first open folder, "0") and
// "photo_source:<pph_no>" (the title of the album a copied photo was taken from).
#include "SampleData.h"

#include <string>

namespace devservice {

namespace {

struct SAlbumPhoto
{
    const char* title;
    const char* message;
    int daysAgo;
};

const SAlbumPhoto kSecretPhotos[] = {
    {"나만 보는 사진", "아무에게도 보여주지 않을 사진.", 70},
    {"제목만 있는 사진", "", 71},
};

const SAlbumPhoto kSummerPhotos[] = {
    {"해운대 파라솔", "한여름의 해운대.", 30},
    {"광안대교", "밤에 보는 광안대교.", 31},
    {"수박 한 통", "", 32},
    {"바닷가 모래성", "조카와 함께 만든 모래성.", 33},
};

const char* const kWinterTitles[] = {
    "첫눈",       "눈사람",    "스키장",   "붕어빵", "호빵",      "귤 한 상자",      "털장갑",
    "눈 덮인 길", "얼음 낚시", "군고구마", "설경",   "겨울 바다", "크리스마스 트리", "연말 파티",
    "해돋이",     "떡국",      "썰매",     "고드름",
};

class CAlbumSampleWriter
{
public:
    CAlbumSampleWriter(CDatabase& db, const LocalTime& today) : m_db(db), m_today(today) {}

    void Write()
    {
        // Jiwoo's album opens on its first open folder ("그림"); then a group header, a summer
        // folder and a winter folder for friends only.
        SetSetting("album_tot_view:jiwoo", "0");
        AddFolder("jiwoo", 2, "가족", 0, 1);
        AddFolder("jiwoo", 3, "여름 바다", 1, 0);
        AddFolder("jiwoo", 4, "겨울", 2, 0);
        for (const SAlbumPhoto& photo : kSummerPhotos) {
            AddPhoto("jiwoo", 3, photo);
        }
        int days = 60;
        for (const char* title : kWinterTitles) {
            AddPhoto("jiwoo", 4, {title, "겨울 이야기.", days++});
        }
        // Her closed folder: hers alone; one photo has no text.
        AddFolder("jiwoo", 5, "비공개 앨범", 0, 0);
        for (const SAlbumPhoto& photo : kSecretPhotos) {
            AddPhoto("jiwoo", 5, photo);
        }
        // A photo copied from minji's album shows where it came from.
        AddFolder("jiwoo", 6, "스크랩", 1, 0);
        const long long copied = AddPhoto("jiwoo", 6, {"민지네 제주 사진", "민지가 찍은 제주 바다.", 72});
        SetSetting("photo_source:" + std::to_string(copied), "김민지님의 사진첩");
    }

private:
    void AddFolder(const std::string& owner, int board, const std::string& name, int open, int group)
    {
        m_db.Run("INSERT INTO photo_folders(owner, board_no, name, bopen, isgroup) VALUES(?, ?, ?, ?, ?)",
                 {owner, board, name, open, group});
    }

    long long AddPhoto(const std::string& owner, int board, const SAlbumPhoto& photo)
    {
        LocalTime time = AddDays(m_today, -photo.daysAgo);
        time.hour = 9 + (m_counter % 12);
        time.minute = (m_counter * 17) % 60;
        ++m_counter;
        m_db.Run(
            "INSERT INTO photos(owner, board_no, writer, title, message, written) VALUES(?, ?, ?, ?, ?, ?)",
            {owner, board, owner, photo.title, photo.message, FormatStamp(time)});
        return m_db.GetLastInsertId();
    }

    void SetSetting(const std::string& name, const std::string& value)
    {
        m_db.Run("INSERT OR REPLACE INTO meta(name, value) VALUES(?, ?)", {name, value});
    }

    CDatabase& m_db;
    LocalTime m_today;
    int m_counter = 0;
};

} // namespace

void WriteAlbumSamples(CDatabase& db, const LocalTime& today)
{
    CAlbumSampleWriter(db, today).Write();
}

} // namespace devservice
