/*
 * Checks how the device's settings are read from device.conf, written as defaults when the file is
 * missing, and used to map a host and port to another address. GetDeviceConfig keeps what it has
 * read until ReloadDeviceConfig, so a test writes its file before the first call. Tests that try
 * several files in a row read each into a fresh CDeviceConfig with ReadFile instead, which leaves
 * the kept settings out of play. The fixture gives every test its own temporary device root.
 */
#include "platform/DeviceConfig.h"

#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DeviceConfig : public testing::Test
{
protected:
    // The settings outlive a test, so they are dropped here rather than left for the next one. The
    // temporary root still exists at this point, because members are destroyed after TearDown.
    void TearDown() override { platform::ReloadDeviceConfig(); }

    CTemporaryDeviceRoot m_device;
};

void ExpectMapped(const platform::CDeviceConfig& config, const std::string& host, std::uint16_t port,
                  const std::string& toHost, std::uint16_t toPort)
{
    const std::optional<platform::HostAddress> target = config.MapHost(host, port);
    // Stops before the empty optional is read. The assertion leaves this helper but not the
    // calling test, which goes on with its next check.
    ASSERT_TRUE(target.has_value()) << host << ":" << port;
    EXPECT_EQ(toHost, target->host) << host << ":" << port;
    EXPECT_EQ(toPort, target->port) << host << ":" << port;
}

TEST_F(DeviceConfig, DefaultsAreWrittenWhenTheFileIsMissing)
{
    // This first call is what creates the file checked below. The result is copied, so a later
    // reload does not change it.
    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    EXPECT_TRUE(m_device.HostFileExists(".device/device.conf"));
    EXPECT_EQ(platform::GetDeviceConfigPath(), m_device.HostPath(".device/device.conf"));
    EXPECT_EQ(CString(u"api.orivo.test"), config.GetServiceHost());
    EXPECT_EQ(CString(u"pictures.orivo.test:8080"), config.GetPictureHost());
    EXPECT_EQ(CString(u"192.0.2.80"), config.GetPictureAddress());
    EXPECT_FALSE(config.GetPhotoUploadHost().IsEmpty());
    EXPECT_FALSE(config.GetBlogUploadHost().IsEmpty());
    EXPECT_FALSE(config.GetMailHost().IsEmpty());
    EXPECT_FALSE(config.GetGuideHost().IsEmpty());
    EXPECT_NE(config.GetSettingsKeyPart(0), config.GetSettingsKeyPart(1));

    // Every service host leads to the local stand-in of the service.
    for (const CString* host : {&config.GetServiceHost(), &config.GetPhotoUploadHost(),
                                &config.GetBlogUploadHost(), &config.GetMailHost(), &config.GetGuideHost()}) {
        // MapHost takes a narrow string, so the name is copied unit by unit. The cast is right for
        // ASCII names, which these hosts are.
        std::string name;
        for (int i = 0; i < host->GetLength(); ++i) {
            name.push_back(static_cast<char>((*host)[i]));
        }
        ExpectMapped(config, name, 80, "127.0.0.1", 18080);
    }
    // The picture address is mapped for port 8080 and not for port 80, as the checks below show.
    // Host names are found without regard to case. A host without an entry gives an empty optional
    // and not its own address back.
    ExpectMapped(config, "192.0.2.80", 8080, "127.0.0.1", 18080);
    ExpectMapped(config, "API.ORIVO.TEST", 80, "127.0.0.1", 18080);
    EXPECT_FALSE(config.MapHost("192.0.2.80", 80).has_value());
    EXPECT_FALSE(config.MapHost("elsewhere.test", 80).has_value());

    // What was written reads back the same.
    platform::CDeviceConfig reread;
    // Reading into a new object takes the values from the disk and not from the settings kept in
    // memory.
    ASSERT_TRUE(reread.ReadFile(platform::GetDeviceConfigPath()));
    EXPECT_EQ(config.GetServiceHost(), reread.GetServiceHost());
    EXPECT_EQ(config.GetPictureHost(), reread.GetPictureHost());
    EXPECT_EQ(config.GetSettingsKeyPart(0), reread.GetSettingsKeyPart(0));
    EXPECT_EQ(config.GetSettingsKeyPart(1), reread.GetSettingsKeyPart(1));
    ExpectMapped(reread, "192.0.2.80", 8080, "127.0.0.1", 18080);
}

TEST_F(DeviceConfig, AFileOverridesWhatItNames)
{
    // Good and bad lines are mixed on purpose. A value with a space, an unknown name and a map
    // line without a target must not stop the reading: guide_host comes after the bad mail_host
    // and still counts.
    m_device.WriteHostFile(".device/device.conf", "# a test device\n"
                                                  "service_host = svc.example.test   # trailing comment\n"
                                                  "picture_host=img.example.test:8080\n"
                                                  "picture_address = 192.0.2.7\n"
                                                  "host_map = svc.example.test -> 127.0.0.1:4000\n"
                                                  "host_map = 192.0.2.7:8080 -> 127.0.0.1:4001\n"
                                                  "settings_key = 0x01020304 4096\n"
                                                  "mail_host = has space\n"
                                                  "guide_host = guide.example.test\n"
                                                  "unknown = value\n"
                                                  "host_map = broken\n");
    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    EXPECT_EQ(CString(u"svc.example.test"), config.GetServiceHost());
    EXPECT_EQ(CString(u"img.example.test:8080"), config.GetPictureHost());
    EXPECT_EQ(CString(u"192.0.2.7"), config.GetPictureAddress());
    EXPECT_EQ(CString(u"guide.example.test"), config.GetGuideHost());
    // Key parts are read as hexadecimal with the prefix 0x and as decimal without it.
    EXPECT_EQ(0x01020304u, config.GetSettingsKeyPart(0));
    EXPECT_EQ(4096u, config.GetSettingsKeyPart(1));
    // A value that does not read keeps the default; the file's map replaces the default one.
    EXPECT_EQ(platform::CDeviceConfig().GetMailHost(), config.GetMailHost());
    EXPECT_EQ(platform::CDeviceConfig().GetPhotoUploadHost(), config.GetPhotoUploadHost());
    ExpectMapped(config, "svc.example.test", 80, "127.0.0.1", 4000);
    ExpectMapped(config, "192.0.2.7", 8080, "127.0.0.1", 4001);
    EXPECT_FALSE(config.MapHost("192.0.2.7", 80).has_value());
    EXPECT_FALSE(config.MapHost("api.orivo.test", 80).has_value());
}

TEST_F(DeviceConfig, AnEntryWithThePortWinsOverTheHostAlone)
{
    m_device.WriteHostFile(".device/device.conf", "host_map = mixed.test -> 10.0.0.1:80\n"
                                                  "host_map = mixed.test:8080 -> 10.0.0.2:8081\n");
    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    ExpectMapped(config, "mixed.test", 8080, "10.0.0.2", 8081);
    ExpectMapped(config, "mixed.test", 443, "10.0.0.1", 80);
}

TEST_F(DeviceConfig, BadKeysKeepTheDefault)
{
    const platform::CDeviceConfig defaults;
    // The lines have one number too few, one too many, a value one past the largest 32-bit number,
    // a sign, and a letter after the digits. Both parts must keep their defaults: in the last line
    // the 3 reads well but is not taken on its own.
    for (const char* line : {"settings_key = 1", "settings_key = 1 2 3", "settings_key = 0x100000000 1",
                             "settings_key = -1 2", "settings_key = 12x 3"}) {
        m_device.WriteHostFile(".device/device.conf", std::string(line) + "\n");
        platform::CDeviceConfig config;
        // A bad line does not make the file unreadable: ReadFile still succeeds.
        ASSERT_TRUE(config.ReadFile(platform::GetDeviceConfigPath()));
        EXPECT_EQ(defaults.GetSettingsKeyPart(0), config.GetSettingsKeyPart(0)) << line;
        EXPECT_EQ(defaults.GetSettingsKeyPart(1), config.GetSettingsKeyPart(1)) << line;
    }
}

TEST_F(DeviceConfig, HostMapLinesThatDoNotReadAreLeftOut)
{
    const char* const badLines[] = {
        "host_map = a.test -> 127.0.0.1",      // the target needs its port
        "host_map = a.test -> :80",            // and its host
        "host_map = a.test:0 -> 127.0.0.1:80", // ports are 1 to 65535
        "host_map = a.test:65536 -> 127.0.0.1:80",
        "host_map = a.test:8o -> 127.0.0.1:80",
        "host_map = :80 -> 127.0.0.1:80",
        "host_map = a test -> 127.0.0.1:80",
        "host_map = a.test -> 127.0.0.1:123456",
    };
    for (const char* line : badLines) {
        // With a good line beside it, so that the file's map replaces the default one.
        m_device.WriteHostFile(".device/device.conf",
                               std::string(line) + "\nhost_map = b.test -> 10.0.0.9:90\n");
        platform::CDeviceConfig config;
        ASSERT_TRUE(config.ReadFile(platform::GetDeviceConfigPath()));
        // One entry means that the bad line added nothing and that none of the default entries
        // were left beside the good line.
        EXPECT_EQ(1u, config.GetHostMap().size()) << line;
        EXPECT_FALSE(config.MapHost("a.test", 80).has_value()) << line;
        ExpectMapped(config, "b.test", 1, "10.0.0.9", 90);
    }
}

TEST_F(DeviceConfig, TheCameraPictureIsAPhonePathFromTheRoot)
{
    // The settings are asked for first because that writes the default file, which the next line
    // searches. The file names the entry in a comment line, so the value stays empty.
    EXPECT_TRUE(platform::GetDeviceConfig().GetCameraPicture().IsEmpty());
    EXPECT_NE(m_device.ReadHostFile(".device/device.conf").find("# camera_picture"), std::string::npos);

    // The backslash and MAX_PATH letters make a path of MAX_PATH + 1 characters.
    const std::string tooLong = "\\" + std::string(MAX_PATH, 'a');
    struct SCase
    {
        std::string line;
        const char16_t* picture; // what reads; null: the line keeps the default
    };
    const SCase cases[] = {
        {"camera_picture = \\My Storage\\사진\\풍경 1.jpg", u"\\My Storage\\사진\\풍경 1.jpg"},
        {"camera_picture =", u""},
        {"camera_picture = My Storage\\view.jpg", nullptr}, // not from the root
        {"camera_picture = \\My\tStorage\\view.jpg", nullptr},
        {"camera_picture = \\bad\xFF.jpg", nullptr}, // not UTF-8
        {"camera_picture = " + tooLong, nullptr},
    };
    for (const SCase& test : cases) {
        // The good line in front tells a refusal from an empty value. A refused line leaves
        // \Before.jpg in place, while "camera_picture =" reads as an empty path and replaces it.
        m_device.WriteHostFile(".device/device.conf", "camera_picture = \\Before.jpg\n" + test.line + "\n");
        platform::CDeviceConfig config;
        ASSERT_TRUE(config.ReadFile(platform::GetDeviceConfigPath()));
        EXPECT_EQ(CString(test.picture != nullptr ? test.picture : u"\\Before.jpg"),
                  config.GetCameraPicture())
            << test.line;

        // What was read writes and reads back the same.
        ASSERT_TRUE(config.WriteFile(platform::GetDeviceConfigPath()));
        // A fresh object can have the value from the file alone. This also covers the Korean path,
        // which has to survive being written as UTF-8, and the empty one.
        platform::CDeviceConfig reread;
        ASSERT_TRUE(reread.ReadFile(platform::GetDeviceConfigPath()));
        EXPECT_EQ(config.GetCameraPicture(), reread.GetCameraPicture()) << test.line;
    }
}

TEST_F(DeviceConfig, ReloadReadsTheFileAgain)
{
    EXPECT_EQ(CString(u"api.orivo.test"), platform::GetDeviceConfig().GetServiceHost());
    m_device.WriteHostFile(".device/device.conf", "service_host = later.test\n");
    // The file has changed, but the settings in memory have not: the old host is still the right
    // answer until the reload below.
    EXPECT_EQ(CString(u"api.orivo.test"), platform::GetDeviceConfig().GetServiceHost());
    platform::ReloadDeviceConfig();
    EXPECT_EQ(CString(u"later.test"), platform::GetDeviceConfig().GetServiceHost());
}

} // namespace
