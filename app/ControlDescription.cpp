/*
 * Turns a live control into plain values that a script can match or print: its class name, the
 * text it shows and the ids of its resource pictures. The text and picture functions try one class
 * after another with dynamic_cast, and the first match answers. A control that matches none gives
 * an empty result, so callers need no separate test for it.
 */
#include "app/ControlDescription.h"

#include "shell/ImageResourceStore.h"

#include "ui/BlogMenuButton.h"
#include "ui/CountBadge.h"
#include "ui/EditField.h"
#include "ui/HomeMenuButton.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/PageIndicator.h"
#include "ui/TextBox.h"
#include "ui/TextButton.h"
#include "ui/TextModel.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

std::u16string GetEditFieldText(const CEditField& field)
{
    // The model is used without a null test, so the field must have one.
    const CTextModel* model = field.GetModel();
    const std::u16string text = field.GetText().Str();
    if (text.empty()) {
        // Emptiness is settled before the password test, so the hint comes back readable even for
        // a password field.
        return model->IsFocused() ? std::u16string() : model->GetPlaceholder().Str();
    }
    // One mask character stands for each UTF-16 unit: a four-unit password gives four of them.
    return model->IsPasswordMode() ? std::u16string(text.size(), CTextModel::kMaskChar) : text;
}

std::u16string GetLabelText(const CLabel& label)
{
    // A label drawn with its own settings can leave its text out; one with a text style draws it.
    return label.m_textOff != 0 && label.m_textStyle == nullptr ? std::u16string() : label.m_text.Str();
}

void AddImageId(const CImage* image, std::vector<int>& ids)
{
    CImageResourceStore* store = CImageResourceStore::FindInstance();
    // A null image and an absent store both become -1, which the test below drops along with ids
    // that are already in the list.
    const int id = image != nullptr && store != nullptr ? store->FindImageId(image) : -1;
    if (id >= 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

} // namespace

std::string DescribeControlClass(const CControl* control)
{
    int status = 0;
    // typeid looks at the object, so a CControl pointer gives the derived class; a null pointer
    // here would throw std::bad_typeid. The demangler allocates its result with malloc, hence the
    // free below, which also accepts the null of a failed call.
    char* name = abi::__cxa_demangle(typeid(*control).name(), nullptr, nullptr, &status);
    std::string described = status == 0 && name != nullptr ? name : typeid(*control).name();
    std::free(name);
    return described;
}

std::string DescribePage(const CPage* page)
{
    // The null test has to come first, because DescribeControlClass dereferences its argument.
    return page != nullptr ? DescribeControlClass(page) : "no page";
}

std::u16string GetShownText(CControl* control)
{
    // Since the first matching cast answers, a class derived from another one tested here must
    // stand before its base.
    if (const auto* menuButton = dynamic_cast<const CHomeMenuButton*>(control)) {
        return menuButton->GetCaption().Str();
    }
    if (const auto* blogButton = dynamic_cast<const CBlogMenuButton*>(control)) {
        return blogButton->GetCaption().Str();
    }
    if (const auto* button = dynamic_cast<const CTextButton*>(control)) {
        return button->m_caption.Str();
    }
    if (const auto* label = dynamic_cast<const CLabel*>(control)) {
        return GetLabelText(*label);
    }
    if (const auto* field = dynamic_cast<const CEditField*>(control)) {
        return GetEditFieldText(*field);
    }
    if (const auto* box = dynamic_cast<const CTextBox*>(control)) {
        return box->GetText().Str();
    }
    if (const auto* badge = dynamic_cast<const CCountBadge*>(control)) {
        return badge->GetText().Str();
    }
    if (const auto* indicator = dynamic_cast<const CPageIndicator*>(control)) {
        return indicator->GetText().Str();
    }
    return {};
}

std::vector<int> GetShownImageIds(CControl* control)
{
    std::vector<int> ids;
    // The branches exclude each other and each adds at most one picture, so the result holds one
    // id or none.
    if (const auto* label = dynamic_cast<const CLabel*>(control)) {
        AddImageId(label->m_image, ids);
    } else if (const auto* box = dynamic_cast<const CImageCheckBox*>(control)) {
        AddImageId(box->IsChecked() ? box->m_checkedImage : box->m_uncheckedImage, ids);
    } else if (const auto* button = dynamic_cast<const CImageButton*>(control)) {
        AddImageId(button->ChooseImage(), ids);
    }
    return ids;
}
