// The device configuration: where the program's network names lead on this device, and the
// device's settings-file key. It is a small text file below the device root
// (GetDeviceConfigPath), written with the defaults when missing. Each line is "name = value";
// "#" starts a comment. Names:
//   service_host, photo_upload_host, blog_upload_host, mail_host, guide_host   host names
//   picture_host        the picture host's name as the program writes it, with ":8080"
//   picture_address     the fixed numeric address that stands for the picture host
//   host_map            "host[:port] -> address:port", one line per entry
//   settings_key        two 32-bit numbers (decimal or 0x hexadecimal)
//   camera_picture      the picture the camera takes, a phone path (UTF-8) such as
//                       \My Storage\Samples\view.jpg; without it the camera takes the first
//                       photo of its picture folder (platform/Camera.h)
// A name missing from the file, or with a value that does not read, keeps its default. The
// host_map lines of the file, when there are any, replace the default map. By default every
// service host leads to 127.0.0.1:18080, where the local stand-in of the service listens.
//
// The configuration is the one source of the device's network names: the network layer routes
// connections by its host map (platform/HostRoutes.h), and the service client takes its hosts
// from it.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HostAddress
{
    std::string host;
    std::uint16_t port = 0;
};

// One host_map line: connections to host (on port, or on any port without one) go to target.
struct HostMapEntry
{
    std::string host;
    std::optional<std::uint16_t> port;
    HostAddress target;
};

class CDeviceConfig
{
public:
    // The defaults, without reading a file.
    CDeviceConfig();

    // Reads the file at hostPath over the defaults; false when it cannot be read (the defaults
    // stay).
    bool ReadFile(const std::string& hostPath);
    // Writes the configuration to hostPath; false when it cannot be written.
    bool WriteFile(const std::string& hostPath) const;

    const CString& GetServiceHost() const { return m_serviceHost; }
    const CString& GetPhotoUploadHost() const { return m_photoUploadHost; }
    const CString& GetBlogUploadHost() const { return m_blogUploadHost; }
    const CString& GetPictureHost() const { return m_pictureHost; }
    const CString& GetPictureAddress() const { return m_pictureAddress; }
    const CString& GetMailHost() const { return m_mailHost; }
    // The web host of the service's guide pages (the notifier settings), opened in the browser.
    const CString& GetGuideHost() const { return m_guideHost; }
    DWORD GetSettingsKeyPart(int index) const { return m_settingsKey[index == 0 ? 0 : 1]; }
    // The phone path of the picture the device's camera takes; empty when the file names none.
    const CString& GetCameraPicture() const { return m_cameraPicture; }

    // Where a connection to host:port goes: an entry for host:port, else one for the host alone
    // (names without regard to case); nothing when the map has neither.
    std::optional<HostAddress> MapHost(const std::string& host, std::uint16_t port) const;
    const std::vector<HostMapEntry>& GetHostMap() const { return m_hostMap; }

private:
    bool ReadLine(const std::string& name, const std::string& value, std::vector<HostMapEntry>& fileMap);

    CString m_serviceHost;
    CString m_photoUploadHost;
    CString m_blogUploadHost;
    CString m_pictureHost;
    CString m_pictureAddress;
    CString m_mailHost;
    CString m_guideHost;
    CString m_cameraPicture;
    std::vector<HostMapEntry> m_hostMap;
    DWORD m_settingsKey[2];
};

// The configuration file's host path below the device root.
std::string GetDeviceConfigPath();
// The configuration of the device, read once per device root; the file is written with the
// defaults when it is missing.
CDeviceConfig GetDeviceConfig();
// Reads the file again at the next GetDeviceConfig (or the next connection that needs the
// host map): a changed file takes effect.
void ReloadDeviceConfig();

} // namespace platform
