// The screens' part of the program's start-up, run once before the tests of every test program
// that opens screens through the kit's factories: every area's screens installed in the kit's
// factory table (screens/ProgramScreens.h), as WinMain does.
#include "screens/ProgramScreens.h"

#include <gtest/gtest.h>

namespace {

class CScreenStartup : public testing::Environment
{
public:
    void SetUp() override { InstallScreenFactories(); }
};

const testing::Environment* const g_screenStartup = testing::AddGlobalTestEnvironment(new CScreenStartup);

} // namespace
