// A coverage mask: one byte of coverage (0 to 255) per pixel, the shape that a paint fills.
#pragma once

#include <cstdint>
#include <vector>

namespace resgen {

// How a shape changes a mask: Add takes the union (the larger coverage), Cut removes the shape.
enum class EShapeMode
{
    Add,
    Cut,
};

class CMask
{
public:
    CMask(int width, int height);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Bytes per row; a multiple of four, as the compositor wants.
    int GetStride() const { return m_stride; }
    std::uint8_t* GetData() { return m_coverage.data(); }
    const std::uint8_t* GetData() const { return m_coverage.data(); }

    // Coverage of a pixel from 0 to 1; 0 outside the mask.
    float GetCoverage(int x, int y) const;
    void SetCoverage(int x, int y, float coverage);
    // Applies coverage to a pixel by the mode.
    void ApplyCoverage(int x, int y, float coverage, EShapeMode mode);

    // Multiplies every coverage by factor (0 to 1): a translucent shape.
    void ScaleCoverage(float factor);
    // Adds another mask placed at (x, y).
    void AddMask(const CMask& other, int x, int y);
    // True when no pixel is covered.
    bool IsEmpty() const;

private:
    int m_width;
    int m_height;
    int m_stride;
    std::vector<std::uint8_t> m_coverage;
};

} // namespace resgen
