/*
 * Composes a catalogue row's image and turns it into file bytes. Render prepares the ground, which
 * may be another row's image fetched through RenderUnder, and then has DrawArt paint the row's
 * recipe over it. RenderUnder calls Render in turn, so images can be stacked to some depth, and it
 * keeps each result for later rows. Encode runs Render and picks the file format.
 */
#include "ImageRenderer.h"

#include "Art.h"
#include "ImageEncoding.h"

namespace resgen {

namespace {

constexpr int kJpegQuality = 90;

} // namespace

CImageRenderer::CImageRenderer(const CCatalogue& catalogue, const CTextRenderer& text)
    : m_catalogue(catalogue), m_text(text)
{}

// An image enters the cache only once it is finished, so the rows of the catalogue must not lie
// over one another in a circle. The returned pointer stays valid as the cache grows, because the
// map owns each canvas through a unique_ptr.
const CCanvas* CImageRenderer::RenderUnder(int id, std::string* error)
{
    const auto cached = m_underCache.find(id);
    if (cached != m_underCache.end()) {
        return cached->second.get();
    }
    const SImageRow* row = m_catalogue.Find(id);
    if (row == nullptr) {
        if (error != nullptr) {
            *error = "image " + std::to_string(id) + " is not in the catalogue";
        }
        return nullptr;
    }
    auto canvas = std::make_unique<CCanvas>(Render(*row, error));
    const CCanvas* result = canvas.get();
    m_underCache.emplace(id, std::move(canvas));
    return result;
}

CCanvas CImageRenderer::Render(const SImageRow& row, std::string* error)
{
    CCanvas canvas(row.width, row.height);
    switch (row.over.kind) {
    case SOver::EKind::Alpha:
        break;
    case SOver::EKind::Colour:
        canvas.Clear(FromColorRef(row.over.colorRef));
        break;
    case SOver::EKind::Image: {
        const CCanvas* under = RenderUnder(row.over.imageId, error);
        if (under == nullptr) {
            return canvas;
        }
        // Copies the part of the other image that starts at (over.x, over.y) and has this row's
        // size to the canvas's top left corner.
        canvas.Draw(*under, row.over.x, row.over.y, row.width, row.height, 0, 0);
        break;
    }
    }
    const CArtRecipe recipe(row.art);
    if (!DrawArt(canvas, {m_text, row, recipe}) && error != nullptr) {
        *error = "image " + std::to_string(row.id) + ": unknown art \"" + recipe.GetName() + "\"";
    }
    return canvas;
}

std::vector<std::uint8_t> CImageRenderer::Encode(const SImageRow& row, std::string* error)
{
    // A local message lets Encode recognise a failure even when the caller passes no error string
    // or one that still holds older text.
    std::string failure;
    const CCanvas canvas = Render(row, &failure);
    if (!failure.empty()) {
        if (error != nullptr) {
            *error = failure;
        }
        return {};
    }
    // Alpha is kept only for PNG rows composed with transparency; rows drawn over a colour or an
    // image are written as plain RGB.
    std::vector<std::uint8_t> bytes = row.format == "jpeg"
                                          ? EncodeJpeg(canvas, kJpegQuality)
                                          : EncodePng(canvas, row.over.kind == SOver::EKind::Alpha);
    if (bytes.empty() && error != nullptr) {
        *error = "image " + std::to_string(row.id) + " could not be encoded";
    }
    return bytes;
}

} // namespace resgen
