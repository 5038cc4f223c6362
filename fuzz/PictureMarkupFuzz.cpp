// Diary contents and blog post bodies come from other members: any text may arrive, and each
// screen splits it at its picture markers. The split must give back exactly what arrived, in
// order: the diary's reading rebuilds the text as it was, the blog's differs from it only after a
// "{{{" that nothing closes, and no address holds the marker that ends it.
#include "shell/PictureMarkup.h"

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using fuzz::Require;

namespace {

// The input read as UTF-16 units; bytes in "{}" stand for the braces so that markers are found.
std::u16string ReadText(const uint8_t* data, size_t size)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        text.push_back(data[i] == '{' || data[i] == '}' ? static_cast<char16_t>(data[i]) : unit);
    }
    return text;
}

std::u16string Rebuild(const std::vector<SMarkupPiece>& pieces)
{
    std::u16string text;
    for (const SMarkupPiece& piece : pieces) {
        const std::u16string part(piece.text.GetString());
        text += piece.picture ? u"{{{" + part + u"}}}" : part;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::u16string text = ReadText(data, size);
    if (text.find(u'\0') != std::u16string::npos) {
        return 0; // a body is a string: it ends at its first zero
    }
    const CString body(text.c_str());
    const std::vector<SMarkupPiece> kept = SplitPictureMarkup(body, EUnclosedMarker::KeepAsText);
    const std::vector<SMarkupPiece> dropped = SplitPictureMarkup(body, EUnclosedMarker::DropMarker);
    Require(Rebuild(kept) == text);
    for (const SMarkupPiece& piece : kept) {
        Require(!piece.picture ||
                std::u16string(piece.text.GetString()).find(u"}}}") == std::u16string::npos);
    }
    // The two readings share every picture and every piece before the last picture.
    std::size_t shared = 0;
    while (shared < kept.size() && shared < dropped.size() &&
           kept[shared].picture == dropped[shared].picture && kept[shared].text == dropped[shared].text) {
        ++shared;
    }
    for (std::size_t i = shared; i < kept.size(); ++i) {
        Require(!kept[i].picture);
    }
    for (std::size_t i = shared; i < dropped.size(); ++i) {
        Require(!dropped[i].picture);
    }
    // Dropping the unclosed marker is all the blog's reading leaves out.
    const std::u16string rebuilt = Rebuild(dropped);
    Require(rebuilt == text || rebuilt.size() + 3 == text.size());
    return 0;
}
