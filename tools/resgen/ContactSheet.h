// A contact sheet: every used image of the catalogue (or of a range of ids) drawn in a grid
// with its id and size, for a person to look over.
#pragma once

#include "Canvas.h"
#include "Catalogue.h"
#include "ImageRenderer.h"
#include "TextRenderer.h"

#include <string>

namespace resgen {

struct SIdRange
{
    int first = 0;
    int last = CCatalogue::kImageCount - 1;
};

// Reads "FIRST-LAST" or a single id.
bool ParseIdRange(const std::string& text, SIdRange* range);

// The sheet, columns pictures wide.
CCanvas MakeContactSheet(const CCatalogue& catalogue, CImageRenderer& renderer, const CTextRenderer& text,
                         SIdRange range, int columns, std::string* error);

} // namespace resgen
