/*
 * Hands the owned face back to the font library to close.
 */
#include "gdi/SharedFace.h"

#include "gdi/FontLibrary.h"

namespace platform {

CSharedFace::~CSharedFace()
{
    CFontLibrary::GetInstance().CloseFace(m_face);
}

} // namespace platform
