// CHostDescriptor: owns one host file descriptor and closes it.
#pragma once

#include <unistd.h>

namespace platform::host {

class CHostDescriptor
{
public:
    CHostDescriptor() = default;
    explicit CHostDescriptor(int fd) : m_fd(fd) {}
    ~CHostDescriptor() { Reset(-1); }
    CHostDescriptor(const CHostDescriptor&) = delete;
    CHostDescriptor& operator=(const CHostDescriptor&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }
    // Gives the descriptor up to the caller.
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd = -1;
};

} // namespace platform::host
