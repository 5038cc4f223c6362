// The photo grid's tests: a device of the test's own with its camera folder, a grid set up as the
// album pickers set it up (3 x 10 cells of 140 x 105 over 480 pixels), keeping each tap the grid
// hands its function, and a parent that keeps whatever else reaches it.
#pragma once

#include "ui/PhotoGrid.h"
#include "ui/ThumbnailDecoder.h"
#include "ui/harness/CommandSink.h"
#include "ui/harness/DeviceTest.h"
#include "ui/harness/PhotoFolder.h"

#include "support/TemporaryDeviceRoot.h"

#include <memory>
#include <vector>

class CPhotoGridTest : public CDeviceTest
{
protected:
    // No decoding outlives the test's device root.
    void TearDown() override { CThumbnailDecoder::DeleteInstance(); }

    static constexpr COLORREF kFrame = 0x0861DF;

    CString Phone(const char16_t* relative) const
    {
        return CString(photofolder::kPhoneCameraFolder) + relative;
    }
    void Write(const std::string& name, int width = 64, int height = 48)
    {
        photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/" + name, width,
                                  height);
    }
    void SetupGrid(CPhotoGrid& grid, const CString& folder, int rows = 10)
    {
        grid.Setup(2, 0, 0, 480, 600, 3, rows, 140, 105, kFrame, folder, u"jpg", 0);
        grid.m_parent = &m_sink;
        grid.m_cellChosen.Set([this](const SPhotoGridClick& click) { m_clicks.push_back(click); });
    }

    CTemporaryDeviceRoot m_root;
    CCommandSink m_sink;
    std::vector<SPhotoGridClick> m_clicks; // copies, oldest first
};
