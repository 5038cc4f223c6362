/*
 * Registers numbered name and size elements that all share one working entry, m_attach. The order
 * in which names end decides the order of the attachments; the number itself is not stored.
 */
#include "service/xml/BlogImageUploadParser.h"

#include "service/xml/BlogImageUploadResult.h"

#include <string>

namespace {

// Pictures one answer names at most.
constexpr int kMaxPictures = 10;

} // namespace

CBlogImageUploadParser::CBlogImageUploadParser()
{
    using R = CBlogImageUploadResult;
    using A = CBlogImageAttachItem;
    DropUnknownText();
    const int attach = AddEntry(&m_attach);
    AddContainer("response");
    AddText("auth", &R::auth);
    AddText("target_url", &R::target_url);
    for (int number = 1; number <= kMaxPictures; ++number) {
        // For number 3 the names are "attach_nm3" and "attach_size3". Both strings die at the end
        // of the pass, so the registration must copy them and not keep the pointers.
        const std::string name = "attach_nm" + std::to_string(number);
        const std::string size = "attach_size" + std::to_string(number);
        AddText(name.c_str(), &A::name, attach);
        AddText(size.c_str(), &A::size, attach);
        AddCommit(name.c_str(), [this, attach] { AppendEntry<A>(attach, Slot<R>(kResult).attachments); });
    }
}
