/*
 * Turns a weight and height into a shared CFontInstance, doing the costly steps on first demand.
 * GetFont looks in the map of sized fonts, then for the file's shared face, which OpenFaceLocked
 * creates over the bytes LoadFile maps. OpenFace takes the same path but hands out a separate
 * face. One mutex covers the maps, the file table and FreeType's opening and closing of faces, so
 * LoadFile and OpenFaceLocked must run with m_lock held.
 */
#include "gdi/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // Null marks the failure: OpenFaceLocked tests it, so fonts come back null.
        m_library = nullptr;
    }
}

const CFontLibrary::CFontFile* CFontLibrary::LoadFile(bool bold)
{
    const int index = bold ? 1 : 0;
    CFontFile& file = m_files[index];
    if (!m_fileTried[index]) {
        // Set before the attempt, so a missing file is looked for and reported once, not on each
        // request.
        m_fileTried[index] = true;
        // Mapped rather than read: a start of the program touches only the pages of the glyphs
        // it draws, and the mapping lives as long as the library.
        const int descriptor = open(kFontFiles[index], O_RDONLY | O_CLOEXEC);
        struct stat status
        {};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                                descriptor, 0);
            if (mapped != MAP_FAILED) {
                file.bytes = static_cast<const unsigned char*>(mapped);
                file.size = static_cast<std::size_t>(status.st_size);
            }
        }
        if (descriptor >= 0) {
            // The mapping stays valid after its descriptor is closed.
            close(descriptor);
        }
        if (file.bytes == nullptr) {
            std::fprintf(stderr,
                         "platform: the font file %s is missing or empty; install the Debian package "
                         "fonts-nanum (scripts/install-deps)\n",
                         kFontFiles[index]);
        }
    }
    return file.bytes == nullptr ? nullptr : &file;
}

std::shared_ptr<CFontInstance> CFontLibrary::GetFont(LONG weight, LONG height)
{
    const bool bold = weight >= FW_BOLD;
    if (height == 0) {
        height = kSystemFontHeight;
    }
    std::lock_guard lock(m_lock);
    // The key is built after height 0 becomes 24, so both share an entry, as do weights 700 and
    // 900; height -24, an em height, gets its own.
    const auto key = std::make_pair(bold, height);
    if (auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second;
    }
    // A reference to the slot, so a new face is kept for later sizes; a failed open leaves it null
    // and the next call tries again.
    std::shared_ptr<CSharedFace>& face = m_faces[bold ? 1 : 0];
    if (face == nullptr) {
        face = OpenFaceLocked(bold);
        if (face == nullptr) {
            return nullptr;
        }
    }
    // The constructor takes the face's lock while m_lock is held; code holding a face lock must
    // not call in here, or the two orders could deadlock.
    auto font = std::make_shared<CFontInstance>(face, bold, height);
    m_fonts.emplace(key, font);
    return font;
}

std::unique_ptr<CSharedFace> CFontLibrary::OpenFace(bool bold)
{
    std::lock_guard lock(m_lock);
    return OpenFaceLocked(bold);
}

std::unique_ptr<CSharedFace> CFontLibrary::OpenFaceLocked(bool bold)
{
    const CFontFile* file = LoadFile(bold);
    if (m_library == nullptr || file == nullptr) {
        return nullptr;
    }
    FT_Face face = nullptr;
    // FreeType reads from these bytes for as long as the face is open and does not copy them,
    // hence a mapping that is never removed.
    if (FT_New_Memory_Face(m_library, file->bytes, static_cast<FT_Long>(file->size), 0, &face) != 0) {
        std::fprintf(stderr, "platform: FreeType cannot read the font file %s\n", kFontFiles[bold ? 1 : 0]);
        return nullptr;
    }
    return std::make_unique<CSharedFace>(face);
}

// Takes m_lock, which is not recursive, so it must not be reached from code already holding it.
void CFontLibrary::CloseFace(FT_FaceRec_* face)
{
    std::lock_guard lock(m_lock);
    FT_Done_Face(face);
}

} // namespace platform
