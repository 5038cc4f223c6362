// The blogs of the blog screens' states, beside the two main blogs of SampleData.cpp: a blog of
// many menus and long titles (more buttons than the blog home has places; a hidden menu; posts
// with ten pictures, a broken picture, a video notice and a copied post), an empty blog, a closed
// blog and the blog of a member the service blocks.
#include "SampleData.h"

#include <string>

namespace devservice {

namespace {

struct SBlogPost
{
    int menu;
    int folder;
    const char* title;
    const char* text;
    int pictures;
    const char* extra; // appended after the pictures (a broken picture), or empty
    int scrap;
    const char* video;
};

const SBlogPost kSeoyeonPosts[] = {
    {3, 0, "봄날의 벚꽃길을 따라 천천히 걸으며 떠올린 어린 시절의 기억들과 그때 함께했던 친구들 이야기",
     "올해도 벚꽃이 피었다.", 1, "", 0, "n"},
    {3, 0, "사진 열 장으로 보는 제주", "제주 한 바퀴.", 10, "", 0, "n"},
    {3, 0, "깨진 사진이 있는 글", "앞의 사진은 보이고 뒤의 사진은 깨졌다.", 1,
     "{{{http://pictures.orivo.test:8080/missing/none.jpg}}}", 0, "n"},
    {4, 0, "동영상 올렸어요", "바다 소리를 담았다.", 0, "", 0, "y"},
    {4, 0, "퍼온 글: 좋은 습관 만들기", "하루 10분 책 읽기부터.", 0, "", 1, "n"},
    {5, 0, "글만 있는 일기", "사진 없이 글만 쓴 날.", 0, "", 0, "n"},
    {6, 0, "레시피: 김치찌개", "돼지고기를 먼저 볶는다.", 1, "", 0, "n"},
    {7, 0, "읽은 책 목록", "", 0, "", 0, "n"},
    {8, 0, "운동 기록", "아침 달리기 5km.", 0, "", 0, "n"},
    {9, 0, "여행 계획", "다음 달엔 부산.", 0, "", 0, "n"},
    {10, 0, "음악 추천", "비 오는 날 듣기 좋은 노래.", 0, "", 0, "n"},
};

constexpr int kTravelPosts = 23;
// Older than the four weeks a home page's recent posts cover: her home page stays as it was.
constexpr int kOldPostDays = 30;

class CBlogSampleWriter
{
public:
    CBlogSampleWriter(CDatabase& db, const LocalTime& today) : m_db(db), m_today(today) {}

    void Write()
    {
        WriteManyMenus();
        WriteEmptyBlog();
        AddBlog("adayeon", "dayeon", "닫힌 블로그", 1);
        AddMenu("adayeon", 1, "방명록", 2);
        AddMenu("adayeon", 2, "일상", 0);
        AddBlog("aeunbi", "eunbi", "은비의 블로그", 0);
        AddMenu("aeunbi", 1, "일상", 0);
        // Two hidden menus and two of the guestbook kind, the later one the blog's guestbook.
        AddMenu("aeunbi", 2, "숨김 하나", 1);
        AddMenu("aeunbi", 3, "옛 방명록", 2);
        AddMenu("aeunbi", 4, "숨김 둘", 1);
        AddMenu("aeunbi", 5, "방명록", 2);
        AddMenu("aeunbi", 6, "여행", 0);
        // A post in her first board and one in the earlier guestbook-kind menu, so that both open
        // as boards (a board without posts is answered 204).
        AddPost("aeunbi", 1, "eunbi", "은비의 일상", "평범한 하루.", Stamp(kOldPostDays, 0));
        AddPost("aeunbi", 3, "eunbi", "옛 방명록 글", "예전에 받은 인사.", Stamp(kOldPostDays + 1, 0));
    }

private:
    std::string Stamp(int daysAgo, int minute)
    {
        LocalTime time = AddDays(m_today, -daysAgo);
        time.hour = 9;
        time.minute = minute % 60;
        time.second = 0;
        return FormatStamp(time);
    }

    void AddBlog(const std::string& blogId, const std::string& owner, const std::string& title, int closed)
    {
        m_db.Run("INSERT INTO blogs(blog_id, owner, yard_title, nickname, intro, todayis, profile, notice, "
                 "total_visitor_cnt, new_visitor_cnt, closed) VALUES(?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?)",
                 {blogId, owner, title, owner, "작은 블로그입니다.", "", "", 120, 3, closed});
    }

    void AddMenu(const std::string& blogId, int seq, const std::string& name, int requireType)
    {
        m_db.Run("INSERT INTO blog_menus(blog_id, lmenu_seq, name, menu_order, require_type) VALUES(?, ?, ?, "
                 "?, ?)",
                 {blogId, seq, name, seq, requireType});
    }

    void AddPost(const std::string& blogId, int menu, const std::string& writer, const std::string& title,
                 const std::string& content, const std::string& written)
    {
        m_db.Run(
            "INSERT INTO blog_posts(blog_id, lmenu_seq, smenu_seq, writer, title, content, tag, written) "
            "VALUES(?, ?, 0, ?, ?, ?, '', ?)",
            {blogId, menu, writer, title, content, written});
    }

    // Seoyeon's blog: a hidden profile menu, the guestbook and eight boards, one post in most.
    void WriteManyMenus()
    {
        AddBlog("aseoyeon", "seoyeon",
                "서연의 이런저런 기록장 - 아주 긴 블로그 제목이 한 줄에 다 들어가지 않을 때", 0);
        const char* const boards[] = {"일상", "동영상", "일기", "요리", "책", "운동", "여행", "음악"};
        AddMenu("aseoyeon", 1, "프로필", 1);
        AddMenu("aseoyeon", 2, "방명록", 2);
        int seq = 3;
        for (const char* board : boards) {
            AddMenu("aseoyeon", seq++, board, 0);
        }
        int index = 0;
        for (const SBlogPost& post : kSeoyeonPosts) {
            m_db.Run(
                "INSERT INTO blog_posts(blog_id, lmenu_seq, smenu_seq, writer, title, content, scrap_yn, "
                "video_attached, tag, written) VALUES('aseoyeon', ?, ?, 'seoyeon', ?, '', ?, ?, '', ?)",
                {post.menu, post.folder, post.title, post.scrap, post.video,
                 Stamp(kOldPostDays + index, index * 7)});
            const long long postSeq = m_db.GetLastInsertId();
            std::string content = post.text;
            for (int n = 1; n <= post.pictures; ++n) {
                content += "{{{pic:blog/aseoyeon/" + std::to_string(postSeq) + "_" + std::to_string(n) +
                           "_480x360}}}";
            }
            content += post.extra;
            m_db.Run("UPDATE blog_posts SET content = ? WHERE post_seq = ?", {content, postSeq});
            ++index;
        }
        // The travel board runs over three pages of ten.
        for (int n = 1; n <= kTravelPosts; ++n) {
            m_db.Run(
                "INSERT INTO blog_posts(blog_id, lmenu_seq, smenu_seq, writer, title, content, tag, written) "
                "VALUES('aseoyeon', 9, 0, 'seoyeon', ?, ?, '', ?)",
                {"여행 기록 " + std::to_string(n), "여행 " + std::to_string(n) + "일째.",
                 Stamp(40 + kTravelPosts - n, n)});
        }
    }

    // Taeyang's blog: its menus, nothing written.
    void WriteEmptyBlog()
    {
        AddBlog("ataeyang", "taeyang", "태양의 빈 블로그", 0);
        AddMenu("ataeyang", 1, "방명록", 2);
        AddMenu("ataeyang", 2, "새 게시판", 0);
    }

    CDatabase& m_db;
    LocalTime m_today;
};

} // namespace

void WriteBlogSamples(CDatabase& db, const LocalTime& today)
{
    CBlogSampleWriter(db, today).Write();
}

} // namespace devservice
