// The program's start-up, run once before the tests of every test program that links the shell:
// the program's path given to the platform, and the shell's host installed under the toolkit and
// the service client (shell/ShellHost.h), as main and WinMain do.
#include "shell/ProgramFolder.h"
#include "shell/ShellHost.h"

#include "platform/Module.h"

#include <gtest/gtest.h>

namespace {

class CShellStartup : public testing::Environment
{
public:
    void SetUp() override
    {
        platform::SetModulePath(kProgramModulePath);
        InstallShellHost();
    }
};

const testing::Environment* const g_shellStartup = testing::AddGlobalTestEnvironment(new CShellStartup);

} // namespace
