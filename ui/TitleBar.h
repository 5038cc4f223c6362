// CTitleBar: the 480 x 72 bar at the top of every screen: a centred title and optional left and
// right image buttons. A press of the left button calls the bar's m_pressed with
// TITLEBAR_LEFT, of the right one with TITLEBAR_RIGHT. Whether a button is shown is decided when the
// bar is created.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"

#include <functional>

// Two image ids of the image resource store: a button's normal and pressed pictures.
struct CImagePair
{
    int normal;
    int pressed;
};

enum ETitleBarCode
{
    TITLEBAR_LEFT = 1,
    TITLEBAR_RIGHT = 2,
};

class CTitleBar : public CContainer
{
public:
    static constexpr int kLeftButtonId = 2;
    static constexpr int kRightButtonId = 3;
    static constexpr int kTitleId = 4;
    static constexpr int kFirstLineId = 5;
    static constexpr int kSecondLineId = 6;

    CTitleBar() = default;
    ~CTitleBar() override;

    bool OnCreate() override;
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // The title (null: empty) and the buttons of the pairs given, then the bar at (0, 0), 480 x 72
    // with the id. A null pair leaves that button hidden.
    bool Setup(int id, LPCWSTR title, const CImagePair* left, const CImagePair* right);
    // New pictures for the pairs given; the bar is repainted. Visibility stays as created.
    void SetButtonImages(const CImagePair* left, const CImagePair* right);
    void ShowRightButton(bool shown);
    // The title label shows the text from now on and is redrawn.
    void SetTitleText(CString text);

    CImageButton m_leftButton;
    CImageButton m_rightButton;
    CLabel m_title;       // id 4, or the first of the two lines (5)
    CLabel m_secondLabel; // the second line (6)
    int m_hasLeftButton = 0;
    int m_hasRightButton = 0;
    int m_twoLines = 0;
    CCommandCallback<ETitleBarCode> m_pressed; // a button's press

    // What each button's press does, through m_pressed; an action not given: that press does nothing.
    void SetButtonActions(std::function<void()> onLeft, std::function<void()> onRight = {});

private:
    void SetPairImages(const CImagePair* left, const CImagePair* right);
};
