// An open file behind a HANDLE: the host descriptor, the access it was opened for, and its
// place in the process's share table. Closing it releases both.
#pragma once

#include "core/KernelObject.h"
#include "core/ShareTable.h"
#include "platform/Types.h"

namespace platform {

class CFileObject : public kernel::CKernelObject
{
public:
    CFileObject(int descriptor, DWORD access, const FileIdentity& identity, std::uint64_t shareTicket)
        : m_descriptor(descriptor), m_access(access), m_identity(identity), m_shareTicket(shareTicket)
    {}
    ~CFileObject() override;
    CFileObject(const CFileObject&) = delete;
    CFileObject& operator=(const CFileObject&) = delete;

    int GetDescriptor() const { return m_descriptor; }
    bool CanRead() const;
    bool CanWrite() const;

private:
    const int m_descriptor; // owned: closed by the destructor
    const DWORD m_access;
    const FileIdentity m_identity;
    const std::uint64_t m_shareTicket;
};

} // namespace platform
