// CCameraConfirmScreen: a picture just taken with the camera for the diary form, shown whole above
// two tabs: use it, or take another. Left alone for ten seconds, the picture is used. Opened with
// the picture's path; goes back with the picture chosen (an SCameraPictureChosen).
#pragma once

#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "platform/CString.h"

#include <memory>

struct SCameraPictureChosen;
class CImage;
class CTabBar;

// The picture file the camera just saved.
struct SCameraConfirmOpening
{
    CString picturePath;

    using TResults = SResultList<SCameraPictureChosen>;
};

// The picture the member used (or left to be used), the last one taken.
struct SCameraPictureChosen
{
    CString picturePath;
};

class CCameraConfirmScreen : public CTypedScreen<CScreen, SCameraConfirmOpening>
{
public:
    static constexpr int kTabBarId = 1;
    static constexpr int kUseTab = 0;
    static constexpr int kRetakeTab = 1;
    static constexpr UINT kAcceptTimerBase = 5000;
    static constexpr UINT kAcceptMilliseconds = 10000;

    explicit CCameraConfirmScreen(SCameraConfirmOpening opening);
    ~CCameraConfirmScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnTimer(UINT id) override;

    const CString& GetPicturePath() const { return m_path; }
    bool IsWaitingToAccept() const { return m_timer != 0; }

protected:
    void OnOpening(const SCameraConfirmOpening& opening) override;
    void OnShownAgain() override;
    void OnActivated(bool active) override;

private:
    void LoadPicture();
    void StartAcceptTimer();
    void StopAcceptTimer();
    void OnTabChosen(int tab);
    void UsePicture();
    void Retake();

    CControlList m_controls;     // owned: the tab bar
    CTabBar* m_tabBar = nullptr; // not owned: in m_controls
    CString m_path;
    std::unique_ptr<CImage> m_picture;
    UINT m_timer = 0;
};
