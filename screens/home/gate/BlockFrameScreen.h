// CBlockFrameScreen: what the service-blocked, captcha and block-released screens share. Each
// shows the frame "서비스 차단" (a scroll view over the work area whose panel holds the screen's
// controls, the title bar without buttons and an empty band under it) and paints a rounded light
// box behind its controls: image 798 on top, 797 stretched to the box's height, 796 below.
#pragma once

#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "platform/Types.h"

class CImage;
class CImageButton;
class CLabel;
class CScrollView;
class CTextStyle;
class CVerticalPanel;

// The pictures of the confirming button the block screens share (the blocked screen's unlock, the
// released screen's OK).
inline constexpr CImagePair kBlockConfirmImages{781, 783};

class CBlockFrameScreen : public CScreen
{
public:
    static constexpr int kScrollViewId = 1;
    static constexpr int kPanelId = 2;
    static constexpr int kTitleBarId = 3;

    ~CBlockFrameScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    CVerticalPanel* GetPanel() const { return m_panel; }

protected:
    // The top and the height of the stretched middle of the rounded box.
    CBlockFrameScreen(int boxTop, int boxHeight);

    // All children removed, then the frame; the screen's controls go into the panel.
    void BuildFrame();
    // A transparent label on the panel, its text drawn through the style.
    CLabel* AddText(int id, const RECT& rect, LPCWSTR text, int fontHeight, CTextStyle& style, COLORREF color,
                    UINT format, int lineSpacing);
    // A label showing an image of the resource file on the screen grey.
    CLabel* AddPicture(int id, const RECT& rect, int imageId);
    CImageButton* AddButton(int id, const RECT& rect, const CImagePair& images);

    CControlList m_controls; // owned: every control the screen made

private:
    int m_boxTop;
    int m_boxHeight;
    CScrollView* m_scrollView = nullptr; // not owned: in m_controls
    CVerticalPanel* m_panel = nullptr;   // not owned: in m_controls
};
