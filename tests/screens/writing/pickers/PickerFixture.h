// The pickers' screen tests: a page below the pickers that keeps what they hand back (by its type:
// picked photos, a sticker, a background, a content picture), and the camera folder of the test's device.
#pragma once

#include "screens/ScreenTest.h"
#include "screens/writing/compose/PicturePathArg.h"
#include "screens/writing/pickers/BackgroundArg.h"
#include "screens/writing/pickers/PickedPhotosArg.h"
#include "screens/writing/pickers/StickerChoiceArg.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Screen.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Fields keep their values between hand-backs, so a test that gets two results of different types
// finds both set.
class CReceiverPage : public CScreen
{
public:
    void OnArgs(CNavArg* argument) override
    {
        // Counted before the type is looked at, so a null argument raises this count and nothing
        // else.
        ++m_argsCount;
        if (const auto* photos = dynamic_cast<const CPickedPhotosArg*>(argument)) {
            // A fresh list replaces the one before, so a second hand-back does not append; an
            // empty selection still leaves the optional set, unlike no hand-back at all.
            m_photos.emplace();
            for (int i = 0; i < photos->m_paths.GetSize(); ++i) {
                m_photos->push_back(photos->m_paths[i].Str());
            }
        } else if (const auto* sticker = dynamic_cast<const CStickerChoiceArg*>(argument)) {
            m_sticker = sticker->m_number;
        } else if (const auto* background = dynamic_cast<const CBackgroundArg*>(argument)) {
            m_background = std::make_pair(background->m_number, background->m_type);
        } else if (const auto* picture = dynamic_cast<const CPicturePathArg*>(argument)) {
            m_picturePath = picture->m_path.Str();
        } else if (argument != nullptr) {
            // Catches a picker that hands back a type the chain above does not know.
            ++m_otherArgs;
        }
        // Reached on each branch, null included.
        GetScreenManager()->CompleteTransition();
    }

    int m_argsCount = 0;
    int m_otherArgs = 0;
    std::optional<std::vector<std::u16string>> m_photos;
    std::optional<int> m_sticker;
    std::optional<std::pair<int, int>> m_background;
    std::optional<std::u16string> m_picturePath;
};

class CPickerTest : public CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        // Opened below the picker under test, so the hand-back has a page to arrive at.
        m_receiver = new CReceiverPage;
        Manager().OpenScreen(m_receiver, nullptr);
        Pump();
    }

    void Open(CPage* screen, CNavArg* argument = nullptr)
    {
        Manager().OpenScreen(screen, argument);
        Pump();
        // A failure here leaves only Open, not the calling test, which runs on.
        ASSERT_EQ(TopPage(), screen);
    }
    void TapTitleLeft() { TapAt(54, 35); }
    void TapTitleRight() { TapAt(425, 35); }

    CReceiverPage* m_receiver = nullptr; // owned by the navigation manager
};
