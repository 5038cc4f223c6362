/*
 * Builds the controls that member screens have in common. Each builder puts the new control into
 * the caller's control list, creates it in its rectangle and then hands it to its parent, so the
 * returned pointer is for further setup and not for deleting. The scroll panel and the navigator
 * work as a pair: a list fills the panel, and the navigator goes either to a fixed place on the
 * screen or under the panel's last child.
 */
#include "screens/common/PageControls.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/ScrollView.h"
#include "ui/TextFormats.h"
#include "ui/TextStyle.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr int kEmptyLineSpacing = 15;
constexpr int kNavigatorTop = 575;
constexpr int kNavigatorWidth = 480;
constexpr int kNavigatorHeight = 92;
constexpr int kNavigatorGap = 15;

void CreateInRect(CControl& control, int id, const RECT& rect)
{
    // Zero is taken as the request for an automatic id, so no caller can ask for 0 as an explicit
    // id.
    if (id == 0) {
        control.CreateFromRectAutoId(&rect);
    } else {
        control.CreateFromRect(id, &rect);
    }
}

} // namespace

CLabel* AddTextLabel(CControlList& controls, CContainer* parent, int id, const RECT& rect, LPCWSTR text,
                     HFONT font, COLORREF color, UINT format)
{
    auto* label = controls.Add(new CLabel);
    label->SetStyle(font, color, format, 0, 0, 0, 0);
    label->m_text = text;
    label->m_transparent = 1;
    CreateInRect(*label, id, rect);
    if (parent != nullptr) {
        parent->AddChild(label);
    }
    return label;
}

CLabel* AddPictureLabel(CControlList& controls, CContainer* parent, int id, const RECT& rect, int imageId,
                        COLORREF background)
{
    auto* label = controls.Add(new CLabel);
    label->SetImage(GetSourceImage(imageId, background));
    label->m_backgroundColor = background;
    CreateInRect(*label, id, rect);
    if (parent != nullptr) {
        parent->AddChild(label);
    }
    return label;
}

CImageButton* AddPictureButton(CControlList& controls, CContainer* parent, int id, const RECT& rect,
                               const CImagePair& images)
{
    auto* button = controls.Add(new CImageButton);
    button->SetImages(GetSourceImage(images.normal, kScreenGrey), GetSourceImage(images.pressed, kScreenGrey),
                      nullptr, nullptr);
    CreateInRect(*button, id, rect);
    if (parent != nullptr) {
        parent->AddChild(button);
    }
    return button;
}

CVerticalPanel* AddScrollPanel(CControlList& controls, CContainer& screen, int viewId, int panelId,
                               const RECT& rect, CScrollView** view, int panelHeight)
{
    auto* scroll = controls.Add(new CScrollView);
    scroll->CreateFromRect(viewId, &rect);
    scroll->m_paintMode = PAINT_OVER_COPY;
    auto* panel = controls.Add(new CVerticalPanel);
    // The view has to be created before this line, since the panel reads its width from it, and
    // its height too when panelHeight is -1; a panelHeight of 900 is used as it stands.
    panel->Create(panelId, 0, 0, scroll->GetWidth(),
                  panelHeight == kPanelOfViewHeight ? scroll->GetHeight() : panelHeight);
    // Only the view becomes a child of the screen; the panel reaches the page as the view's
    // content.
    screen.AddChild(scroll);
    scroll->SetContent(panel);
    if (view != nullptr) {
        *view = scroll;
    }
    return panel;
}

CLabel* AddEmptyMessage(CControlList& controls, CContainer& screen, int id, const RECT& rect, LPCWSTR text,
                        CTextStyle& style)
{
    // This overwrites the caller's own style object, whose address then goes to the label. Keep
    // the object alive as long as the label unless SetTextStyle is known to copy it.
    style.Set(kMutedText, kCentred, false, kEmptyLineSpacing);
    style.m_transparent = 1;
    CLabel* label = AddTextLabel(controls, &screen, id, rect, text, CFontTable::GetInstance()->GetFont24(),
                                 kMutedText, kCentred);
    label->SetTextStyle(&style);
    return label;
}

CPageNavigator* AddListNavigator(CControlList& controls, CContainer& screen, CVerticalPanel* panel, int id,
                                 std::function<void(CPageChoice choice)> onPage, int pageCount,
                                 int currentPage, bool fixed, const SNavigatorYears* years, int fixedTop)
{
    auto* navigator = controls.Add(new CPageNavigator);
    navigator->m_pageChosen.Set(std::move(onPage));
    navigator->SetYearMode(years != nullptr);
    // The years are read only during this call, so the pointer may lead to a local of the caller.
    if (years != nullptr) {
        navigator->SetYears(years->newer, years->older);
    }
    navigator->SetPageCount(pageCount);
    navigator->SetCurrentPage(currentPage);
    // The caller decides on fixed; nothing is measured here, and a null panel forces the fixed
    // place even when fixed is false. With fixedTop -1 the navigator spans y 575 to 667, while a
    // fixedTop of 0 is a real position, because only negative values mean the default.
    if (fixed || panel == nullptr) {
        navigator->Create(id, 0, fixedTop >= 0 ? fixedTop : kNavigatorTop, kNavigatorWidth, kNavigatorHeight);
        screen.AddChild(navigator);
        return navigator;
    }
    // The top of 0 is provisional: the panel places the navigator 15 pixels below its last child.
    navigator->Create(id, 0, 0, kNavigatorWidth, kNavigatorHeight);
    panel->AppendChildWithGap(navigator, kNavigatorGap);
    return navigator;
}

int GetPageHeight(const CContainer& screen)
{
    return screen.GetHeight();
}

int GetContentBottom(const CVerticalPanel& panel)
{
    // The answer comes from the last child in the list, not the lowest one: children ending at 400
    // and then 300 give 300. The empty check keeps GetTail from being asked of an empty list.
    const CControlPointerList& children = panel.GetChildren();
    return children.IsEmpty() ? 0 : children.GetTail()->m_rect.bottom;
}

void SetBackTitleActions(CTitleBar& titleBar, std::function<void()> onRight)
{
    // The left action captures nothing and looks the manager up when pressed. Whatever onRight
    // captures must stay valid as long as the title bar can call it.
    titleBar.SetButtonActions([] { GetScreenManager()->GoBack(0, nullptr); }, std::move(onRight));
}
