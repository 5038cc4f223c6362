/*
 * Stores shape coverage as bytes and converts to and from the 0 to 1 range at each access. Pixels
 * outside the mask read as 0 and ignore writes, so callers can draw shapes that overhang the edge
 * without clipping them first.
 */
#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

std::uint8_t ToByte(float coverage)
{
    // Rounds to the nearest step, so 0.5 becomes 128, and clamps first so that no value wraps
    // around in the byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// A negative size becomes 0. The stride rounds the width up to a multiple of four, 5 to 8, and
// reads m_width, which must therefore stay declared before it.
CMask::CMask(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_stride((m_width + 3) / 4 * 4),
      m_coverage(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(m_height), 0)
{}

float CMask::GetCoverage(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0.0f;
    }
    return static_cast<float>(m_coverage[static_cast<std::size_t>(y * m_stride + x)]) / 255.0f;
}

void CMask::SetCoverage(int x, int y, float coverage)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    m_coverage[static_cast<std::size_t>(y * m_stride + x)] = ToByte(coverage);
}

void CMask::ApplyCoverage(int x, int y, float coverage, EShapeMode mode)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0.0f) {
        return;
    }
    auto& pixel = m_coverage[static_cast<std::size_t>(y * m_stride + x)];
    if (mode == EShapeMode::Add) {
        pixel = std::max(pixel, ToByte(coverage));
    } else {
        // Keeps the uncut share of what is there: cutting 0.25 out of a pixel of 200 leaves 150.
        pixel = ToByte(static_cast<float>(pixel) / 255.0f * (1.0f - std::min(coverage, 1.0f)));
    }
}

void CMask::ScaleCoverage(float factor)
{
    for (auto& pixel : m_coverage) {
        pixel = ToByte(static_cast<float>(pixel) / 255.0f * factor);
    }
}

void CMask::AddMask(const CMask& other, int x, int y)
{
    for (int row = 0; row < other.GetHeight(); ++row) {
        for (int column = 0; column < other.GetWidth(); ++column) {
            // Parts that fall outside this mask are dropped by ApplyCoverage, so x and y may be
            // negative.
            ApplyCoverage(x + column, y + row, other.GetCoverage(column, row), EShapeMode::Add);
        }
    }
}

bool CMask::IsEmpty() const
{
    // The padding bytes at the row ends are tested too, so code that writes through GetData has to
    // leave them 0.
    return std::all_of(m_coverage.begin(), m_coverage.end(), [](std::uint8_t pixel) { return pixel == 0; });
}

} // namespace resgen
