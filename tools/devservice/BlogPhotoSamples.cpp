// The photo list of a blog (its "사진만 보기"): seoyeon's second blog "aseoyeon2" ("서연의 사진첩"),
// whose menu "사진 일기" holds 37 pictures in 13 posts, three pages of fifteen: landscape, small,
// portrait, wide and large, tiny, and taller than the screen, in turn. Its menu "빈 메뉴" has no
// post. The posts are older than the four weeks a home page's recent posts cover.
#include "SampleData.h"

#include <string>

namespace devservice {

namespace {

struct SPictureSize
{
    int width;
    int height;
};

constexpr SPictureSize kSizes[] = {{640, 480}, {300, 200}, {360, 700}, {1024, 768}, {8, 6}, {400, 1000}};
constexpr int kPosts = 13;
constexpr int kPicturesPerPost = 3;
constexpr int kPictures = 37;

} // namespace

void WriteBlogPhotoSamples(CDatabase& db, const LocalTime& today)
{
    db.Run("INSERT INTO blogs(blog_id, owner, yard_title, nickname, intro, todayis, profile, notice, "
           "total_visitor_cnt, new_visitor_cnt, closed) VALUES('aseoyeon2', 'seoyeon', '서연의 사진첩', "
           "'seoyeon', '사진을 모아 두는 곳', '', '', '', 40, 1, 0)");
    const char* const menus[] = {"방명록", "사진 일기", "빈 메뉴"};
    const int types[] = {2, 0, 0};
    for (int i = 0; i < 3; ++i) {
        db.Run("INSERT INTO blog_menus(blog_id, lmenu_seq, name, menu_order, require_type) "
               "VALUES('aseoyeon2', ?, "
               "?, ?, ?)",
               {i + 1, menus[i], i + 1, types[i]});
    }
    int picture = 0;
    for (int post = 1; post <= kPosts; ++post) {
        LocalTime written = AddDays(today, -(60 - post));
        written.hour = 10;
        written.minute = post;
        written.second = 0;
        db.Run("INSERT INTO blog_posts(blog_id, lmenu_seq, smenu_seq, writer, title, content, tag, written) "
               "VALUES('aseoyeon2', 2, 0, 'seoyeon', ?, '', '', ?)",
               {"사진 일기 " + std::to_string(post), FormatStamp(written)});
        const long long postSeq = db.GetLastInsertId();
        std::string content = "그날의 사진.";
        for (int n = 0; n < kPicturesPerPost && picture < kPictures; ++n, ++picture) {
            const SPictureSize& size = kSizes[picture % std::size(kSizes)];
            content += "{{{pic:blog/aseoyeon2/" + std::to_string(postSeq) + "_" + std::to_string(n + 1) +
                       "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + "}}}";
        }
        db.Run("UPDATE blog_posts SET content = ? WHERE post_seq = ?", {content, postSeq});
    }
}

} // namespace devservice
