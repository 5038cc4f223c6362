// The picture host (171): pictures drawn for the sample data ("<seed>_<width>x<height>.jpg"),
// the "no picture" picture, uploaded pictures and captcha pictures. Pictures need no key.
#include "Routes.h"

#include "Blocks.h"
#include "PictureMaker.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

namespace devservice {

namespace {

// Stricter than the limit of the same name in PictureMaker.cpp, so a size accepted by
// ReadDrawnName is accepted by MakePictureJpeg as well.
constexpr int kMaxSide = 1024;
constexpr std::size_t kCacheSize = 256;

// Drawn pictures, kept while there are few.
class CPictureCache
{
public:
    // The lock is held only around the map, not while drawing, so a slow picture does not hold up
    // other requests. Two threads may therefore draw the same picture at once; the second then
    // stores over the first. Returns a copy, because another thread may clear the map at any time.
    std::string Get(const std::string& seed, int width, int height)
    {
        const std::string key = seed + "#" + std::to_string(width) + "x" + std::to_string(height);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            const auto found = m_pictures.find(key);
            if (found != m_pictures.end()) {
                return found->second;
            }
        }
        std::string bytes = MakePictureJpeg(seed, width, height);
        std::lock_guard<std::mutex> guard(m_lock);
        // Empties the whole map instead of choosing a victim; dropped pictures are drawn again
        // when next asked for.
        if (m_pictures.size() >= kCacheSize) {
            m_pictures.clear();
        }
        m_pictures[key] = bytes;
        return bytes;
    }

private:
    std::mutex m_lock;
    std::map<std::string, std::string> m_pictures;
};

CPictureCache& GetCache()
{
    static CPictureCache cache;
    return cache;
}

std::string TypeOf(std::string_view bytes)
{
    if (bytes.substr(0, 4) == "\x89PNG") {
        return "image/png";
    }
    if (bytes.substr(0, 4) == "GIF8") {
        return "image/gif";
    }
    if (bytes.substr(0, 2) == "BM") {
        return "image/bmp";
    }
    return "image/jpeg";
}

// "name.jpg" without ".jpg"; empty for other names.
std::string StripJpg(std::string_view file)
{
    if (file.size() <= 4 || file.substr(file.size() - 4) != ".jpg") {
        return std::string();
    }
    return std::string(file.substr(0, file.size() - 4));
}

CAnswer NotFound()
{
    return StatusAnswer(404, "그림이 없습니다.");
}

CAnswer NoPicture(CCallContext&)
{
    return BytesAnswer(GetCache().Get("no_img", 210, 180), "image/jpeg");
}

CAnswer Upload(CCallContext& call)
{
    const std::string name = StripJpg(call.GetParam("file"));
    std::string bytes = call.GetDb().QueryBytes("SELECT bytes FROM uploads WHERE name = ?", {name});
    if (name.empty() || bytes.empty()) {
        return NotFound();
    }
    // The stored name says nothing about the format, as requests end in ".jpg" whatever was
    // uploaded, so the type is read from the leading bytes. This must happen before bytes is moved
    // away in the next statement.
    std::string type = TypeOf(bytes);
    return BytesAnswer(std::move(bytes), std::move(type));
}

CAnswer Captcha(CCallContext& call)
{
    const std::optional<std::string> digits = GetCaptchaDigits(call.GetDb(), StripJpg(call.GetParam("file")));
    if (!digits) {
        return NotFound();
    }
    return BytesAnswer(MakeCaptchaJpeg(*digits), "image/jpeg");
}

struct SDrawnPicture
{
    std::string seed;
    int width = 0;
    int height = 0;
};

// "<seed>_<width>x<height>.jpg" read; nothing for any other name or an unusable size.
std::optional<SDrawnPicture> ReadDrawnName(std::string_view file)
{
    const std::string path = StripJpg(file);
    // Searches for the last underscore and then the first x after it, so the seed may hold both
    // characters: "my_cat_200x100.jpg" has mark 6 and cross 10 and gives the seed "my_cat", width
    // 200 and height 100.
    const std::size_t mark = path.rfind('_');
    const std::size_t cross = mark == std::string::npos ? mark : path.find('x', mark);
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    long long width = 0;
    long long height = 0;
    // The range is tested on the long long values, before the casts to int below could cut
    // anything off.
    if (!ReadNumber(std::string_view(path).substr(mark + 1, cross - mark - 1), width) ||
        !ReadNumber(std::string_view(path).substr(cross + 1), height) || width < 1 || height < 1 ||
        width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    return SDrawnPicture{path.substr(0, mark), static_cast<int>(width), static_cast<int>(height)};
}

CAnswer Drawn(CCallContext& call)
{
    const std::optional<SDrawnPicture> picture = ReadDrawnName(call.GetParam("path"));
    if (!picture) {
        return NotFound();
    }
    return BytesAnswer(GetCache().Get(picture->seed, picture->width, picture->height), "image/jpeg");
}

} // namespace

// Draws the picture into the cache, so that a later request for the same name finds it there
// unless the cache was emptied in between. False for a name that cannot be read or a picture that
// came out empty.
bool DrawPictureAhead(std::string_view fileName)
{
    const std::optional<SDrawnPicture> picture = ReadDrawnName(fileName);
    return picture && !GetCache().Get(picture->seed, picture->width, picture->height).empty();
}

void AddPictureRoutes(CRouter& router)
{
    // The order matters: CRouter::Find takes the first route that fits, and "{*path}" fits every
    // path, so it has to stay last or it would answer for the others.
    router.Add(HostKind::Picture, "GET", "no_img.jpg", Access::Public, NoPicture);
    router.Add(HostKind::Picture, "GET", "upload/{file}", Access::Public, Upload);
    router.Add(HostKind::Picture, "GET", "captcha/{file}", Access::Public, Captcha);
    router.Add(HostKind::Picture, "GET", "{*path}", Access::Public, Drawn);
}

} // namespace devservice
