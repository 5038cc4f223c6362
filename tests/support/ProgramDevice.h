// A device of its own for a test of the program: a new device root whose program folder holds
// the image resource file the build drew, SQLite reaching files by phone path, the program's
// module path, and the manual clock and headless display of the test driver. The shell's
// singletons made during the test are deleted at its end.
#pragma once

#include "shell/BusyIndicator.h"
#include "shell/CacheQueue.h"
#include "shell/ImageResourceStore.h"
#include "shell/NotificationLauncher.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "ui/FontTable.h"

#include "platform/Module.h"
#include "platform/SqliteVfs.h"
#include "platform/TestDriver.h"

#include "support/TemporaryDeviceRoot.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <string>

inline constexpr char kProgramFolder[] = "My Storage/Program Files/Quenta";

class CProgramDevice
{
public:
    explicit CProgramDevice(bool withResourceFile = true)
    {
        platform::RegisterPhoneSqliteVfs();
        platform::SetModulePath(kProgramModulePath);
        m_root.MakeHostFolder(kProgramFolder);
        if (withResourceFile) {
            std::filesystem::copy_file(ORIVO_RESOURCE_FILE,
                                       m_root.HostPath(std::string(kProgramFolder) + "/MobileOrivoIr"));
        }
    }
    ~CProgramDevice() { DeleteSingletons(); }
    CProgramDevice(const CProgramDevice&) = delete;
    CProgramDevice& operator=(const CProgramDevice&) = delete;

    static bool OpenImageStore()
    {
        char path[260] = {};
        return GetResourceDbPath(path, sizeof path, kResourceMobileOrivo) &&
               CImageResourceStore::GetInstance()->Open(path);
    }

    static void DeleteSingletons()
    {
        CBusyIndicator::DeleteInstance();
        CSettingsStore::DeleteInstance();
        CCacheQueue::DeleteInstance();
        CImageResourceStore::DeleteInstance();
        CFontTable::DeleteInstance();
        CNotificationLauncher::DeleteInstance();
    }

    // A setting as the settings file holds it now (read by a new store).
    static CString ReadSavedSetting(const WCHAR* key)
    {
        CSettingsStore::DeleteInstance();
        const CString value = CSettingsStore::GetInstance()->GetValue(key);
        CSettingsStore::DeleteInstance();
        return value;
    }

    const CTemporaryDeviceRoot& GetRoot() const { return m_root; }
    std::string ProgramFile(const std::string& name) const
    {
        return std::string(kProgramFolder) + "/" + name;
    }
    platform::CTestDriver& GetDriver() { return m_driver; }

private:
    CTemporaryDeviceRoot m_root;
    platform::CTestDriver m_driver;
};
