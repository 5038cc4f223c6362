// A device root of its own for a test: a new empty folder, made the device root while the
// object lives and removed with everything in it afterwards.
#pragma once

#include "platform/DeviceRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CTemporaryDeviceRoot
{
public:
    CTemporaryDeviceRoot()
    {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary != nullptr && *temporary != 0 ? temporary : "/tmp") +
                              "/orivo-device-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_root = pattern;
        }
        platform::SetDeviceRoot(m_root);
    }
    ~CTemporaryDeviceRoot()
    {
        platform::SetDeviceRoot(std::string());
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    CTemporaryDeviceRoot(const CTemporaryDeviceRoot&) = delete;
    CTemporaryDeviceRoot& operator=(const CTemporaryDeviceRoot&) = delete;

    const std::string& GetRoot() const { return m_root; }
    // The host path of a path below the root, written with "/".
    std::string HostPath(const std::string& relative) const { return m_root + "/" + relative; }

    // Writes a host file below the root, making its folders.
    void WriteHostFile(const std::string& relative, const std::string& content) const
    {
        const std::filesystem::path path(HostPath(relative));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }

    // The content of a host file below the root; empty when it is missing.
    std::string ReadHostFile(const std::string& relative) const
    {
        std::ifstream in(HostPath(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool HostFileExists(const std::string& relative) const
    {
        return std::filesystem::exists(std::filesystem::symlink_status(HostPath(relative)));
    }

    void MakeHostFolder(const std::string& relative) const
    {
        std::filesystem::create_directories(HostPath(relative));
    }

private:
    std::string m_root;
};
