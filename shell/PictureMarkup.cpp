/*
 * Splits a text at its picture markers into text and picture pieces in one left-to-right scan. The
 * two getters run that split and pick from its text pieces, so the rule for an unclosed marker
 * lives in one place.
 */
#include "shell/PictureMarkup.h"

namespace {

constexpr const WCHAR* kOpenMarker = u"{{{";
constexpr const WCHAR* kCloseMarker = u"}}}";
constexpr int kMarkerLength = 3;

} // namespace

std::vector<SMarkupPiece> SplitPictureMarkup(const CString& body, EUnclosedMarker unclosed)
{
    // "a{{{b}}}c" opens at 1 and closes at 5, giving text "a", picture "b", then at = 8 and the
    // rest "c".
    std::vector<SMarkupPiece> pieces;
    int at = 0;
    for (int open = body.Find(kOpenMarker, at); open >= 0; open = body.Find(kOpenMarker, at)) {
        const int close = body.Find(kCloseMarker, open + kMarkerLength);
        if (close < 0) {
            // For "a{{{b", dropping gives "a" and "b"; keeping leaves at alone, so the rest is
            // "a{{{b" whole.
            if (unclosed == EUnclosedMarker::DropMarker) {
                pieces.push_back({false, body.Mid(at, open - at)});
                at = open + kMarkerLength;
            }
            break;
        }
        pieces.push_back({false, body.Mid(at, open - at)});
        pieces.push_back({true, body.Mid(open + kMarkerLength, close - open - kMarkerLength)});
        at = close + kMarkerLength;
    }
    const CString rest = body.Mid(at);
    if (!rest.IsEmpty()) {
        pieces.push_back({false, rest});
    }
    return pieces;
}

std::vector<CString> GetMarkupTexts(const CString& body, EUnclosedMarker unclosed)
{
    std::vector<CString> texts;
    for (const SMarkupPiece& piece : SplitPictureMarkup(body, unclosed)) {
        CString text = piece.text;
        text.Trim();
        if (!piece.picture && !text.IsEmpty()) {
            texts.push_back(text);
        }
    }
    return texts;
}

CString GetFirstMarkupText(const CString& body, EUnclosedMarker unclosed)
{
    for (const SMarkupPiece& piece : SplitPictureMarkup(body, unclosed)) {
        // Untrimmed, so a piece of blanks counts here.
        if (!piece.picture && !piece.text.IsEmpty()) {
            return piece.text;
        }
    }
    return CString();
}
