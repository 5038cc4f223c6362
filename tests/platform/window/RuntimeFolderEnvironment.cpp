// Every test process meets other copies in a runtime folder of its own, so that tests running
// side by side never find each other's windows; child processes inherit it.
#include "platform/RuntimeFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class CRuntimeFolderEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/orivo-run-XXXXXX";
        if (const char* folder = mkdtemp(pattern)) {
            m_folder = folder;
            setenv("ORIVO_RUNTIME_DIR", folder, 1);
            platform::SetRuntimeFolder(m_folder);
        }
    }

    void TearDown() override
    {
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

private:
    std::string m_folder;
};

const testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CRuntimeFolderEnvironment);

} // namespace
