#include "gdi/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>

namespace platform {

namespace {

// Debian's fonts-nanum; the phone's "Samsung Gothic" is drawn with it.
constexpr const char* kFontFiles[2] = {
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
};

} // namespace

CFontLibrary& CFontLibrary::GetInstance()
{
    // Never destroyed: font handles in the process-long handle table keep faces of this library.
    static CFontLibrary* library = new CFontLibrary();
    return *library;
}

CFontLibrary::CFontLibrary()
{
    if (FT_Init_FreeType(&m_library) != 0) {
        std::fprintf(stderr, "platform: FreeType could not be initialised; no text can be drawn\n");
        m_library = nullptr;
    }
}

const std::vector<unsigned char>* CFontLibrary::LoadFile(bool bold)
{
    const int index = bold ? 1 : 0;
    if (!m_fileTried[index]) {
        m_fileTried[index] = true;
        std::ifstream file(kFontFiles[index], std::ios::binary | std::ios::ate);
        const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
        if (size > 0) {
            m_files[index].resize(static_cast<std::size_t>(size));
            file.seekg(0);
            if (!file.read(reinterpret_cast<char*>(m_files[index].data()), size)) {
                m_files[index].clear();
            }
        }
        if (m_files[index].empty()) {
            std::fprintf(stderr,
                         "platform: the font file %s is missing or empty; install the Debian package "
                         "fonts-nanum (scripts/install-deps)\n",
                         kFontFiles[index]);
        }
    }
    return m_files[index].empty() ? nullptr : &m_files[index];
}

std::shared_ptr<CFontInstance> CFontLibrary::GetFont(LONG weight, LONG height)
{
    const bool bold = weight >= FW_BOLD;
    if (height == 0) {
        height = kSystemFontHeight;
    }
    std::lock_guard lock(m_lock);
    const auto key = std::make_pair(bold, height);
    if (auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second;
    }
    const std::vector<unsigned char>* file = LoadFile(bold);
    if (m_library == nullptr || file == nullptr) {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(m_library, file->data(), static_cast<FT_Long>(file->size()), 0, &face) != 0) {
        std::fprintf(stderr, "platform: FreeType cannot read the font file %s\n", kFontFiles[bold ? 1 : 0]);
        return nullptr;
    }
    auto font = std::make_shared<CFontInstance>(face, bold, height);
    m_fonts.emplace(key, font);
    return font;
}

void CFontLibrary::CloseFace(FT_FaceRec_* face)
{
    std::lock_guard lock(m_lock);
    FT_Done_Face(face);
}

} // namespace platform
