// Measuring text in a font and breaking it into display lines by width alone (no word
// boundaries). Functions that take a font measure on a device context of the main window with
// that font selected. UI thread only.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

// The width in pixels of the whole text.
int MeasureTextWidth(HFONT font, const CString& text);
// The largest n from the text's length down to 1 whose first n characters measure strictly less
// than the width, in the font selected into the device context; 0 when not even one does.
int CountFittingChars(HDC dc, const CString& text, int width);
// The same for the characters from start on. Only a little past what fits is measured, so
// breaking a long text into lines costs what measuring its characters once costs.
int CountFittingCharsFrom(HDC dc, const CString& text, int start, int width);
// How many pieces the text falls into when each takes CountFittingChars characters from where
// the previous one ended; a piece takes at least one character.
int CountWrappedLines(HFONT font, const CString& text, int width);
// Appends the text's paragraphs, each ending with its "\r\n" except the last.
void SplitTextAtBreaks(const CString& text, CSimpleArray<CString>* paragraphs);
// Empties the array, then appends the pieces of every paragraph (an empty paragraph gives one
// empty line); a paragraph that ended with "\r\n" gets it back on its last line. Returns the
// number of lines.
int WrapTextLines(HFONT font, const CString& text, int width, CSimpleArray<CString>* lines);
