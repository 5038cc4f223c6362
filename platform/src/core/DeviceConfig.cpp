/*
 * Keeps a device's network names, host map, settings key and camera picture, read from a text file
 * in the device's own folder. A configuration starts with defaults, ReadFile lays the file's lines
 * over them, and WriteFile puts the result out in the same format. One cache, guarded by its lock,
 * serves GetDeviceConfig and GetHostMapIfNewer; both go through GetCurrentConfig, which reads the
 * file when the device root differs from the cached one. ReloadDeviceConfig forgets the cached
 * root, so that the next use reads again.
 */
#include "platform/DeviceConfig.h"

#include "core/DeviceConfigCache.h"
#include "core/HostFile.h"
#include "core/HostPort.h"
#include "platform/DeviceRoot.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <strings.h>

namespace platform {

namespace {

constexpr const char* kConfigName = "device.conf";
constexpr const char* kLocalService = "127.0.0.1";
constexpr std::uint16_t kLocalServicePort = 18080;
constexpr std::uint16_t kPicturePort = 8080;

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Base 0 lets the prefix choose the base: "0x10" gives 16, "010" gives 8 and "10" gives 10. A
// minus sign is refused first because strtoull would wrap the value around instead of failing.
bool ReadNumber(const std::string& text, DWORD& number)
{
    if (text.empty() || text.front() == '-') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    // Overflow, text without digits, trailing characters and values above 32 bits are refused, and
    // number keeps its old value.
    if (errno != 0 || end == text.c_str() || *end != 0 || value > 0xFFFFFFFFull) {
        return false;
    }
    number = static_cast<DWORD>(value);
    return true;
}

// Host names and addresses: printable ASCII without blanks or slashes.
bool IsHostName(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    for (const char character : text) {
        if (character <= ' ' || character > '~' || character == '/' || character == '\\') {
            return false;
        }
    }
    return true;
}

// A phone path from the root, without control characters, that fits a path buffer; empty is none.
bool ReadPhonePath(const std::string& text, CString& path)
{
    std::u16string wide;
    // A length below MAX_PATH leaves room for the terminating zero. An empty value passes and
    // clears the path.
    if (!utf8::ToWide(text, wide) || wide.size() >= MAX_PATH ||
        (!wide.empty() && (wide.front() != u'\\' ||
                           std::any_of(wide.begin(), wide.end(), [](char16_t c) { return c < u' '; })))) {
        return false;
    }
    path = CString(std::move(wide));
    return true;
}

// Narrows each unit to one char, which is exact for ASCII; ReadLine admits nothing else to the
// host fields written this way.
std::string ToText(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        out.push_back(static_cast<char>(text[i]));
    }
    return out;
}

struct CConfigCache
{
    std::mutex lock;
    std::string root; // the root the cached configuration was read for
    CDeviceConfig config;
    std::uint64_t reading = 0; // counts the readings of the file
};

CConfigCache& GetConfigCache()
{
    // Never freed, so that threads running during exit can still take its lock.
    static auto* cache = new CConfigCache;
    return *cache;
}

} // namespace

// By default the five plain names lead to the local service whatever the port, while the picture
// host and the picture address do so for port 8080 alone.
CDeviceConfig::CDeviceConfig()
    : m_serviceHost(u"api.orivo.test"), m_photoUploadHost(u"photo-upload.orivo.test"),
      m_blogUploadHost(u"blog-upload.orivo.test"), m_pictureHost(u"pictures.orivo.test:8080"),
      m_pictureAddress(u"192.0.2.80"), m_mailHost(u"mail.orivo.test"),
      m_guideHost(u"guide.orivo.test"), m_settingsKey{0x4F76C3A1u, 0x5E2B9D07u}
{
    const HostAddress local{kLocalService, kLocalServicePort};
    for (const char* host : {"api.orivo.test", "photo-upload.orivo.test", "blog-upload.orivo.test",
                             "mail.orivo.test", "guide.orivo.test"}) {
        m_hostMap.push_back(HostMapEntry{host, std::nullopt, local});
    }
    m_hostMap.push_back(HostMapEntry{"pictures.orivo.test", kPicturePort, local});
    m_hostMap.push_back(HostMapEntry{"192.0.2.80", kPicturePort, local});
}

// Applies one setting and tells whether it was accepted; a refused value leaves its field as it
// was. Entries of host_map are collected in fileMap instead of the object, because ReadFile
// decides at the end whether they replace the default map.
bool CDeviceConfig::ReadLine(const std::string& name, const std::string& value,
                             std::vector<HostMapEntry>& fileMap)
{
    // Names and fields are paired by position, so a new name needs its field at the same index in
    // both arrays.
    CString* hosts[] = {&m_serviceHost,    &m_photoUploadHost, &m_blogUploadHost, &m_pictureHost,
                        &m_pictureAddress, &m_mailHost,        &m_guideHost};
    const char* hostNames[] = {"service_host",    "photo_upload_host", "blog_upload_host", "picture_host",
                               "picture_address", "mail_host",         "guide_host"};
    for (std::size_t i = 0; i < std::size(hostNames); ++i) {
        if (name == hostNames[i]) {
            if (!IsHostName(value)) {
                return false;
            }
            *hosts[i] = CString(value.c_str());
            return true;
        }
    }
    if (name == "host_map") {
        const std::size_t arrow = value.find("->");
        if (arrow == std::string::npos) {
            return false;
        }
        const std::string from = Trim(value.substr(0, arrow));
        HostMapEntry entry;
        std::optional<std::uint16_t> targetPort;
        if (!hostport::ReadHostAndPort(Trim(value.substr(arrow + 2)), entry.target.host, targetPort) ||
            !targetPort || !IsHostName(from) || !hostport::ReadHostAndPort(from, entry.host, entry.port)) {
            return false;
        }
        entry.target.port = *targetPort;
        fileMap.push_back(std::move(entry));
        return true;
    }
    if (name == "camera_picture") {
        return ReadPhonePath(value, m_cameraPicture);
    }
    if (name == "settings_key") {
        std::istringstream parts(value);
        std::string first;
        std::string second;
        std::string extra;
        DWORD key[2] = {0, 0};
        // Reading into extra succeeds when a third word follows, which refuses the line. Both
        // numbers are parsed before either is stored, so a bad second one cannot leave a
        // half-changed key.
        if (!(parts >> first >> second) || (parts >> extra) || !ReadNumber(first, key[0]) ||
            !ReadNumber(second, key[1])) {
            return false;
        }
        m_settingsKey[0] = key[0];
        m_settingsKey[1] = key[1];
        return true;
    }
    return false;
}

bool CDeviceConfig::ReadFile(const std::string& hostPath)
{
    std::string content;
    if (!host::ReadWholeFile(hostPath, content)) {
        return false;
    }
    std::istringstream lines(content);
    std::string line;
    std::vector<HostMapEntry> fileMap;
    while (std::getline(lines, line)) {
        // A '#' starts a comment wherever it stands, even inside a value.
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) {
            line.erase(comment);
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            // The first '=' splits the line, so the value may contain more of them. The result is
            // ignored: an unknown name or a refused value changes nothing, and reading goes on
            // with the next line.
            ReadLine(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), fileMap);
        }
    }
    // One accepted host_map line is enough to drop the whole default map; refused lines do not
    // count.
    if (!fileMap.empty()) {
        m_hostMap = std::move(fileMap);
    }
    return true;
}

bool CDeviceConfig::WriteFile(const std::string& hostPath) const
{
    std::ostringstream out;
    out << "# The device's network names and where they lead, its settings-file key and camera.\n"
        << "# A missing line keeps its default; host_map lines replace the default map.\n"
        << "service_host = " << ToText(m_serviceHost) << "\n"
        << "photo_upload_host = " << ToText(m_photoUploadHost) << "\n"
        << "blog_upload_host = " << ToText(m_blogUploadHost) << "\n"
        << "picture_host = " << ToText(m_pictureHost) << "\n"
        << "picture_address = " << ToText(m_pictureAddress) << "\n"
        << "mail_host = " << ToText(m_mailHost) << "\n"
        << "guide_host = " << ToText(m_guideHost) << "\n";
    for (const HostMapEntry& entry : m_hostMap) {
        out << "host_map = " << entry.host;
        if (entry.port) {
            out << ":" << *entry.port;
        }
        out << " -> " << entry.target.host << ":" << entry.target.port << "\n";
    }
    char key[48];
    // Two numbers of ten characters, a blank and the terminating zero take 22 bytes, well within
    // the buffer.
    std::snprintf(key, sizeof(key), "0x%08X 0x%08X", m_settingsKey[0], m_settingsKey[1]);
    out << "settings_key = " << key << "\n";
    if (m_cameraPicture.IsEmpty()) {
        // Written as a comment, so reading the file back leaves the path empty.
        out << "# camera_picture = (a phone path; without it the camera takes its folder's first photo)\n";
    } else {
        out << "camera_picture = " << utf8::FromWideLossy(m_cameraPicture.Str()) << "\n";
    }
    return host::ReplaceFile(hostPath, out.str());
}

// Compares names without regard to case. An entry for the exact port wins wherever it stands in
// the map; failing that, the first entry without a port applies. With "h" and "h:8080" mapped,
// port 8080 takes the second entry and port 80 the first. An unlisted name gives nothing.
std::optional<HostAddress> CDeviceConfig::MapHost(const std::string& host, std::uint16_t port) const
{
    const HostMapEntry* hostOnly = nullptr;
    for (const HostMapEntry& entry : m_hostMap) {
        if (::strcasecmp(entry.host.c_str(), host.c_str()) != 0) {
            continue;
        }
        // An entry without a port never equals a number, so it goes on to the next test.
        if (entry.port == port) {
            return entry.target;
        }
        if (!entry.port && hostOnly == nullptr) {
            hostOnly = &entry;
        }
    }
    if (hostOnly != nullptr) {
        return hostOnly->target;
    }
    return std::nullopt;
}

std::string GetDeviceConfigPath()
{
    return GetDeviceFilePath(kConfigName);
}

namespace {

// The cached configuration, read for the current device root when it has not been.
const CDeviceConfig& GetCurrentConfig(CConfigCache& cache)
{
    // The caller must hold the cache's lock, and for as long as it uses the returned reference,
    // which points into the cache.
    const std::string root = GetDeviceRoot();
    if (cache.root != root) {
        // Starting from the defaults keeps settings of the previous root from surviving.
        cache.config = CDeviceConfig();
        const std::string path = GetDeviceConfigPath();
        // When the file cannot be read, the defaults stay in effect and are written out as a new
        // file.
        if (!cache.config.ReadFile(path)) {
            cache.config.WriteFile(path);
        }
        cache.root = root;
        // Counts up even when the same root is read again after a reload, which is how
        // GetHostMapIfNewer notices new content.
        ++cache.reading;
    }
    return cache.config;
}

} // namespace

CDeviceConfig GetDeviceConfig()
{
    CConfigCache& cache = GetConfigCache();
    std::lock_guard guard(cache.lock);
    // The copy is made before the guard releases the lock, so a later reload does not change what
    // the caller holds.
    return GetCurrentConfig(cache);
}

void ReloadDeviceConfig()
{
    CConfigCache& cache = GetConfigCache();
    std::lock_guard guard(cache.lock);
    // An empty root never equals the current one, so the next use reads the file; nothing is read
    // here.
    cache.root.clear();
}

namespace config {

bool GetHostMapIfNewer(std::uint64_t& reading, std::vector<HostMapEntry>& hostMap)
{
    CConfigCache& cache = GetConfigCache();
    std::lock_guard guard(cache.lock);
    // This may read the file and raise the count, so it must come before the comparison. After it
    // the count is at least 1, and a caller that starts with 0 gets the map the first time.
    const CDeviceConfig& config = GetCurrentConfig(cache);
    if (cache.reading == reading) {
        return false;
    }
    reading = cache.reading;
    hostMap = config.GetHostMap();
    return true;
}

} // namespace config

} // namespace platform
