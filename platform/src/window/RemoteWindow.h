// A top-level window of another copy of the program, reached through the socket it listens on.
#pragma once

#include <string>
#include <utility>

namespace platform {

class CRemoteWindow
{
public:
    explicit CRemoteWindow(std::string path) : m_path(std::move(path)) {}
    const std::string& GetPath() const { return m_path; }

private:
    std::string m_path;
};

} // namespace platform
