// Draws the images of the catalogue and encodes them as the resource file stores them.
#pragma once

#include "Canvas.h"
#include "Catalogue.h"
#include "TextRenderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace resgen {

class CImageRenderer
{
public:
    CImageRenderer(const CCatalogue& catalogue, const CTextRenderer& text);

    // The image of the row at its catalogued size, composed as its "over" column says: with
    // transparency, or opaque over a colour or over a part of another image.
    CCanvas Render(const SImageRow& row, std::string* error);
    // The encoded bytes (PNG or JPEG) of the row; empty on failure.
    std::vector<std::uint8_t> Encode(const SImageRow& row, std::string* error);

private:
    const CCanvas* RenderUnder(int id, std::string* error);

    const CCatalogue& m_catalogue;
    const CTextRenderer& m_text;
    std::map<int, std::unique_ptr<CCanvas>> m_underCache; // images that others are drawn over
};

} // namespace resgen
