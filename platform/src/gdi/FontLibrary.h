// The device's fonts: FreeType, the NanumGothic files that stand for every face the program asks
// for, one face per file, and one sized face per (weight, height) over it, shared by every font
// handle of that size.
//
// The library lives until the process ends and is never destroyed, so that fonts held by other
// process-long tables never outlive it.
#pragma once

#include "gdi/FontInstance.h"
#include "gdi/SharedFace.h"
#include "platform/GdiText.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

class CFontLibrary
{
public:
    static CFontLibrary& GetInstance();

    // The sized face for a font: bold for a weight of 700 or more, the height as lfHeight (0 is
    // the system font's height). Null, with a message on stderr the first time, when the font
    // file is missing.
    std::shared_ptr<CFontInstance> GetFont(LONG weight, LONG height);
    // The cell height of the system font, the font a new device context holds.
    static constexpr LONG kSystemFontHeight = 24;

    // A new face of the regular or bold file, of its own (GetFont's sizes share one per file).
    // Null when the file is missing or unreadable.
    std::unique_ptr<CSharedFace> OpenFace(bool bold);
    // Closes a face opened by this library (FreeType opens and closes faces under one lock).
    void CloseFace(FT_FaceRec_* face);

private:
    // A font file mapped into memory for the life of the process (never unmapped).
    struct CFontFile
    {
        const unsigned char* bytes = nullptr; // not owned: the mapping
        std::size_t size = 0;
    };

    CFontLibrary();

    // The mapped file, or null when it is missing or empty.
    const CFontFile* LoadFile(bool bold);
    std::unique_ptr<CSharedFace> OpenFaceLocked(bool bold);

    std::mutex m_lock;                   // guards everything below and FreeType's face list
    FT_LibraryRec_* m_library = nullptr; // owned, never closed (see above)
    CFontFile m_files[2];
    bool m_fileTried[2] = {false, false};
    std::shared_ptr<CSharedFace> m_faces[2]; // GetFont's, made by its first size
    std::map<std::pair<bool, LONG>, std::shared_ptr<CFontInstance>> m_fonts;
};

} // namespace platform
