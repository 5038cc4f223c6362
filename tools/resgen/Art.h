// The art of the catalogue: one drawing recipe per kind of image, chosen by the row's "art".
#pragma once

#include "ArtRecipe.h"
#include "Canvas.h"
#include "Catalogue.h"
#include "TextRenderer.h"

#include <string>

namespace resgen {

struct SArtContext
{
    const CTextRenderer& text;
    const SImageRow& row;
    const CArtRecipe& recipe;
};

// Draws the row's art on the canvas, which already holds the background the image is made
// over. Returns false when the recipe is unknown.
bool DrawArt(CCanvas& canvas, const SArtContext& context);

// True when the recipe name is one DrawArt knows.
bool IsKnownArt(const std::string& name);

} // namespace resgen
