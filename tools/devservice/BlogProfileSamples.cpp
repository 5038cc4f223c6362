// The blog of the owner's profile and contact form states beside the other blogs: hyunwoo's
// blog, which has no guestbook menu, while its owner keeps his number, e-mail address and
// birthday private.
#include "SampleData.h"

namespace devservice {

void WriteBlogProfileSamples(CDatabase& db, const LocalTime& /*today*/)
{
    db.Run("INSERT INTO blogs(blog_id, owner, yard_title, nickname, intro, todayis, profile, notice, "
           "total_visitor_cnt, new_visitor_cnt, closed) VALUES(?, ?, ?, ?, ?, ?, ?, '', ?, ?, 0)",
           {"ahyunwoo", "hyunwoo", "현우의 산행 일지", "산사나이", "주말마다 산에 갑니다.", "", "", 57, 2});
    db.Run("INSERT INTO blog_menus(blog_id, lmenu_seq, name, menu_order, require_type) VALUES(?, ?, ?, ?, ?)",
           {"ahyunwoo", 1, "산행 기록", 1, 0});
}

} // namespace devservice
