// Sora's blog "asora", for the blog write pickers and the write form: its board menus between a
// guestbook and a hidden profile menu, and folders of every scope, among them a folder named
// like the guestbook and one kept out of the pickers.
#include "SampleData.h"

#include <string>

namespace devservice {

namespace {

struct SFolder
{
    int seq;
    int menu;
    const char* name;
    int open;
    const char* menuType;
};

constexpr SFolder kSoraFolders[] = {
    {11, 1, "방명록", 1, "0"},        {12, 1, "주말 산책", 1, "0"},   {13, 1, "나만 보기", 0, "0"},
    {14, 1, "연결된 게시판", 1, "1"}, {15, 1, "이음과 함께", 4, "0"}, {16, 1, "예전 폴더", 2, "0"},
    {41, 4, "바다 여행", 1, "0"},
};

} // namespace

void WriteBlogWriteSamples(CDatabase& db)
{
    db.Run("INSERT INTO blogs(blog_id, owner, yard_title, nickname, intro, todayis, profile, notice, "
           "total_visitor_cnt, new_visitor_cnt) VALUES('asora', 'sora', '소라의 바다 일기', '바다소라', "
           "'바다를 좋아하는 소라의 블로그', '', '', '', 48, 2)");
    const struct
    {
        int seq;
        const char* name;
        int requireType;
    } menus[] = {{1, "일상", 0}, {2, "방명록", 2}, {3, "프로필", 1}, {4, "여행", 0}};
    for (const auto& menu : menus) {
        db.Run("INSERT INTO blog_menus(blog_id, lmenu_seq, name, menu_order, require_type) VALUES('asora', "
               "?, ?, "
               "?, ?)",
               {menu.seq, std::string(menu.name), menu.seq, menu.requireType});
    }
    for (const SFolder& folder : kSoraFolders) {
        db.Run(
            "INSERT INTO blog_folders(blog_id, smenu_seq, lmenu_seq, name, open, menu_type) VALUES('asora', "
            "?, "
            "?, ?, ?, ?)",
            {folder.seq, folder.menu, std::string(folder.name), folder.open, std::string(folder.menuType)});
    }
}

} // namespace devservice
