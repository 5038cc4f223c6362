// Diary contents and blog post bodies carry each embedded picture as its address between "{{{"
// and "}}}". Every screen that shows such a text splits it here.
#pragma once

#include "platform/CString.h"

#include <vector>

struct SMarkupPiece
{
    bool picture; // the text is a picture's address
    CString text;
};

// What a "{{{" that no "}}}" follows is: the diary shows it as it was written, the blog drops the
// marker and shows the rest as text.
enum class EUnclosedMarker
{
    KeepAsText,
    DropMarker,
};

// The pieces in order: the text before each picture (empty ones too), the picture's address, and
// the text after the last picture when it is not empty.
std::vector<SMarkupPiece> SplitPictureMarkup(const CString& body, EUnclosedMarker unclosed);

// The text pieces trimmed of blanks, without those left empty.
std::vector<CString> GetMarkupTexts(const CString& body, EUnclosedMarker unclosed);

// The first text piece that is not empty; empty when the body holds none.
CString GetFirstMarkupText(const CString& body, EUnclosedMarker unclosed);
