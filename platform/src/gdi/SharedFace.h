// A face opened from a font file, shared by the sized faces of that file (each with a FreeType
// size of its own), so that FreeType reads the file's tables and the auto-hinter works out the
// face's blue zones and stem widths once, not once per size. FreeType faces are not thread-safe:
// every use of the face, its sizes included, holds the lock.
#pragma once

#include <mutex>

struct FT_FaceRec_;

namespace platform {

class CSharedFace
{
public:
    // Takes ownership of face (already opened by the font library).
    explicit CSharedFace(FT_FaceRec_* face) : m_face(face) {}
    CSharedFace(const CSharedFace&) = delete;
    CSharedFace& operator=(const CSharedFace&) = delete;
    ~CSharedFace();

    FT_FaceRec_* GetFace() const { return m_face; }
    std::mutex& GetLock() { return m_lock; }

private:
    FT_FaceRec_* m_face; // owned
    std::mutex m_lock;
};

} // namespace platform
