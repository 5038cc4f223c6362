// Saving what the device shows as a PNG under the build folder's screenshots folder, to look at.
#pragma once

#include "ui/Control.h"

#include "platform/TestDriver.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <string>

inline bool SaveScreenshot(platform::CTestDriver& driver, const std::string& name)
{
    const std::filesystem::path folder(ORIVO_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    return driver.SaveScreen((folder / (name + ".png")).string());
}

// The page drawn again, then saved.
inline bool SavePageScreenshot(platform::CTestDriver& driver, CControl& page, const std::string& name)
{
    page.Invalidate();
    driver.PumpUntilIdle();
    return SaveScreenshot(driver, name);
}
