#include "screens/blog/BlogMenuHeader.h"

#include "screens/common/PageControls.h"

#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"
#include "ui/VerticalPanel.h"

#include <utility>

namespace {

constexpr int kHeaderImage = 260;
constexpr int kBoxImage = 254;
constexpr CImagePair kArrowImages{230, 231};
constexpr COLORREF kArrowBackground = 0xEBF8EC;
constexpr RECT kHeaderRect{0, 0, 480, 75};
constexpr RECT kBoxRect{134, 11, 464, 61};

void CreateAt(CControl& control, int id, const RECT& rect)
{
    control.Create(id, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

CContainer* AddBlogMenuHeader(CControlList& controls, CVerticalPanel& panel, const SBlogMenuHeaderIds& ids,
                              const std::function<void(CContainer& box)>& addName,
                              std::function<void()> clicked, const RECT* buttonInBox)
{
    auto* header = controls.Add(new CContainer);
    CreateAt(*header, ids.header, kHeaderRect);
    AddPictureLabel(controls, header, 0, kHeaderRect, kHeaderImage, kScreenGrey);
    AddTextLabel(controls, header, 0, RECT{29, 0, 129, 75}, u"폴더선택", GetTableFont(&CFontTable::GetFont24),
                 kDarkText, kLeftLine);
    auto* box = controls.Add(new CContainer);
    CreateAt(*box, ids.box, kBoxRect);
    // In the header before its button: a box grown to hold the button leaves the header as it is.
    header->AddChild(box);
    const RECT boxArea{0, 0, kBoxRect.right - kBoxRect.left, kBoxRect.bottom - kBoxRect.top};
    AddPictureLabel(controls, box, 0, boxArea, kBoxImage, kScreenGrey);
    addName(*box);
    auto* arrow = controls.Add(new CImageButton);
    arrow->SetImages(GetSourceImage(kArrowImages.normal, kArrowBackground),
                     GetSourceImage(kArrowImages.pressed, kArrowBackground), nullptr, nullptr);
    arrow->Create(ids.arrow, 302, 21, 21, 21);
    arrow->m_clicked.Set(clicked); // the same as the button's, should the pen reach it
    box->AddChild(arrow);
    // Added last, the button takes the pen over what lies under it, the arrow included.
    auto* button = controls.Add(new CImageButton);
    const RECT buttonRect = buttonInBox != nullptr ? *buttonInBox : boxArea;
    CreateAt(*button, ids.button, buttonRect);
    button->m_clicked.Set(std::move(clicked));
    box->AddChild(button); // the box grows to hold it
    panel.AppendChild(header);
    return box;
}
