// The composer screens' tests: the page below them (the pickers' receiver) that keeps the picture
// path they hand back, the view screen opened over it, and what the tests read of the saved
// pictures: the file below the device root and its decoded pixels.
#pragma once

#include "screens/writing/pickers/PickerFixture.h"

#include "screens/writing/compose/ComposeViewScreen.h"

#include "ui/ImageButton.h"
#include "ui/TabBar.h"
#include "ui/compose/ComposeTextArea.h"

#include "imaging/JpegCodec.h"
#include "imaging/Picture.h"

#include "platform/WholeFile.h"

#include <memory>
#include <string>
#include <vector>

class CComposeTest : public CPickerTest
{
protected:
    // The text area on the screen: the scroll view's top, and the panel puts it one pixel lower.
    static constexpr int kPageLeft = 40;
    static constexpr int kPageTop = 136;

    CComposeViewScreen* OpenView(CNavArg* argument = nullptr)
    {
        auto* view = new CComposeViewScreen;
        Open(view, argument);
        return view;
    }
    CComposeViewScreen* TopView() { return dynamic_cast<CComposeViewScreen*>(TopPage()); }

    void TapTab(CComposeViewScreen* view, int index) { Tap(view->GetTabBar()->GetTab(index)); }
    void TapButton(CComposeViewScreen* view, int id) { Tap(FindById(id, view)); }

    // The whole file at a phone path, empty when it cannot be read.
    static std::vector<BYTE> ReadPhoneFile(const std::u16string& path)
    {
        char* bytes = nullptr;
        const unsigned size = ReadWholeFile(&bytes, path.c_str());
        std::unique_ptr<char[]> owned(bytes);
        if (size == 0) {
            return {};
        }
        return std::vector<BYTE>(bytes, bytes + size);
    }

    // The JPEG at a phone path, decoded; false when it is no JPEG.
    static bool DecodePhoneJpeg(const std::u16string& path, platform::CPicture* picture)
    {
        const std::vector<BYTE> bytes = ReadPhoneFile(path);
        return !bytes.empty() && platform::DecodeJpeg(bytes.data(), bytes.size(), picture);
    }
};
