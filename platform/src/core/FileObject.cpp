#include "core/FileObject.h"

#include "platform/File.h"

#include <unistd.h>

namespace platform {

CFileObject::~CFileObject()
{
    // The descriptor goes first: it holds the host lock that another open of this process may
    // take as soon as the share table lets it.
    ::close(m_descriptor);
    CShareTable::Get().RemoveOpen(m_identity, m_shareTicket);
}

bool CFileObject::CanRead() const
{
    return (m_access & GENERIC_READ) != 0;
}

bool CFileObject::CanWrite() const
{
    return (m_access & GENERIC_WRITE) != 0;
}

} // namespace platform
