#include "screens/common/PhotoSourcePopup.h"

#include "screens/common/ScreenBox.h"
#include "shell/Application.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"

#include <utility>

namespace {

// The longest path the camera writes, its end included.
constexpr int kCameraPathChars = 260;

// The popup keeps the function that hears it: the box reports before the navigation manager
// deletes it, so the function lives as long as it can be called.
class CPhotoSourceBox : public CMessageBox
{
public:
    explicit CPhotoSourceBox(TPhotoSourceAnswer onAnswer) : m_onAnswer(std::move(onAnswer))
    {
        SetLayout(MSGBOX_LAYOUT_ITEMS);
        SetTitle(u"사진선택");
        AddItem(u"폰앨범");
        AddItem(u"사진찍기");
        SetButtons(MSGBOX_BUTTONS_CANCEL);
        SetCallback(&CPhotoSourceBox::OnClosed, this);
    }

private:
    // The box's result: the item's index, or -1 for the cancel button.
    static void OnClosed(int result, void* user)
    {
        auto* box = static_cast<CPhotoSourceBox*>(user);
        const TPhotoSourceAnswer onAnswer = std::move(box->m_onAnswer);
        box->m_onAnswer = nullptr;
        if (onAnswer) {
            onAnswer(result == 0   ? EPhotoSource::PhoneAlbum
                     : result == 1 ? EPhotoSource::Camera
                                   : EPhotoSource::Cancelled);
        }
    }

    TPhotoSourceAnswer m_onAnswer;
};

} // namespace

void ShowPhotoSourcePopup(const CScreenBox& screenBox, TPhotoSourceAnswer onAnswer)
{
    GetScreenManager()->OpenOverlay(new CPhotoSourceBox(screenBox.Tie(std::move(onAnswer))), nullptr);
}

bool TakeCameraPhoto(CString& path, const char16_t* noticeTitle)
{
    WCHAR taken[kCameraPathChars] = {};
    if (!CapturePhoto(GetMainWindow(), taken) || taken[0] == 0) {
        ShowNotice({u"카메라가 종료 되었습니다.", noticeTitle});
        return false;
    }
    path = taken;
    return true;
}
