/*
 * Resizes, rotates, flattens and converts pictures of 32-bit ARGB pixels. The smooth resize is
 * separable: CSampleSpans works out source pixels and weights for each axis, CResizedRows applies
 * the column weights to single source rows, and ResizeSmooth sums those rows by the row weights.
 * That work is done in premultiplied floats and rounded to bytes once, at the end. Operations that
 * make a new picture build it in a local and move it to the result last, so the result may be the
 * source itself. The remaining ones change pixels in place or only read them.
 */
#include "imaging/PixelOps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

namespace {

// Callers test this first, since the sampling code divides by the destination width and height.
bool CanMake(const CPicture& source, int width, int height)
{
    return !source.IsEmpty() && width > 0 && height > 0;
}

// Which source pixels make each destination pixel along one axis, and with what weights.
class CSampleSpans
{
public:
    // The spans of all destination pixels lie end to end in shared arrays, with m_firsts marking
    // where each starts. Shrinking 4 to 2 gives m_firsts 0, 2, 4, sources 0, 1, 2, 3 and weights
    // of 0.5.
    CSampleSpans(int sourceSize, int destinationSize)
    {
        const double scale = static_cast<double>(sourceSize) / destinationSize;
        for (int x = 0; x < destinationSize; ++x) {
            m_firsts.push_back(static_cast<int>(m_weights.size()));
            // An unchanged size takes the linear branch, where each centre falls exactly on a
            // source pixel and gets the single weight 1.
            if (destinationSize < sourceSize) {
                AddAreaSpan(x, scale, sourceSize);
            } else {
                AddLinearSpan(x, scale, sourceSize);
            }
        }
        // The closing entry lets GetCount subtract neighbours for the last pixel too.
        m_firsts.push_back(static_cast<int>(m_weights.size()));
    }

    // The first index is enough for callers, because both kinds of span add consecutive source
    // pixels.
    int GetFirstSource(int x) const
    {
        return m_sources[static_cast<std::size_t>(m_firsts[static_cast<std::size_t>(x)])];
    }
    int GetCount(int x) const
    {
        return m_firsts[static_cast<std::size_t>(x) + 1] - m_firsts[static_cast<std::size_t>(x)];
    }
    const float* GetWeights(int x) const { return m_weights.data() + m_firsts[static_cast<std::size_t>(x)]; }

private:
    // The destination pixel covers the source interval [x * scale, (x + 1) * scale); a source
    // pixel counts by how much of it lies inside.
    void AddAreaSpan(int x, double scale, int sourceSize)
    {
        // Shrinking 3 to 2 has scale 1.5. Pixel 0 covers [0, 1.5) and takes sources 0 and 1 with
        // weights 2/3 and 1/3; pixel 1 covers [1.5, 3) and takes sources 1 and 2 with 1/3 and 2/3.
        const double start = x * scale;
        // This limit, and the one on last, keep floating-point error in the product from reaching
        // past the final source pixel.
        const double end = std::min((x + 1) * scale, static_cast<double>(sourceSize));
        const int first = static_cast<int>(std::floor(start));
        const int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int i = first; i <= last; ++i) {
            const double covered = std::min(end, i + 1.0) - std::max(start, static_cast<double>(i));
            // Dividing by the interval's actual length makes the weights add up to 1, so
            // brightness is kept.
            Add(i, covered / (end - start));
        }
    }

    // Linear interpolation between the two source pixels around the destination pixel's
    // centre, with the edges held.
    void AddLinearSpan(int x, double scale, int sourceSize)
    {
        // Pixel centres sit at half positions, hence the two shifts by 0.5. Growing 2 to 4, pixel
        // 0 lands at -0.25 and is held at 0, while pixel 1 lands at 0.25 and mixes sources 0 and 1
        // by 0.75 and 0.25.
        const double centre = std::clamp((x + 0.5) * scale - 0.5, 0.0, static_cast<double>(sourceSize - 1));
        const int first = static_cast<int>(std::floor(centre));
        const double fraction = centre - first;
        Add(first, 1.0 - fraction);
        // At the held far edge the fraction is 0 and first + 1 would lie outside the source, so
        // the second sample must be left out.
        if (fraction > 0.0) {
            Add(first + 1, fraction);
        }
    }

    // Both arrays grow together, so one index from m_firsts serves either.
    void Add(int source, double weight)
    {
        m_sources.push_back(source);
        m_weights.push_back(static_cast<float>(weight));
    }

    std::vector<int> m_firsts; // index of each destination pixel's first weight, and the end
    std::vector<int> m_sources;
    std::vector<float> m_weights;
};

// Source rows resized across into premultiplied channels (alpha, red, green, blue per pixel).
// Destination rows need runs of consecutive source rows, so the last two are kept.
class CResizedRows
{
public:
    // The source and the spans are kept by reference and must outlive this object.
    CResizedRows(const CPicture& source, const CSampleSpans& columns, int width)
        : m_source(source), m_columns(columns), m_width(width)
    {
        m_premultiplied.resize(4 * static_cast<std::size_t>(source.GetWidth()));
        for (auto& row : m_rows) {
            row.resize(4 * static_cast<std::size_t>(width));
        }
    }

    // Even and odd rows have separate slots, so neighbours such as 4 and 5 are held together, and
    // asking for 6 overwrites 4. A returned pointer is therefore good only until another row of
    // the same parity is requested. Destination rows that share source rows reuse them without
    // resizing again.
    const float* GetRow(int y)
    {
        const std::size_t slot = static_cast<std::size_t>(y % 2);
        if (m_rowNumbers[slot] != y) {
            ResizeRow(y, m_rows[slot].data());
            m_rowNumbers[slot] = y;
        }
        return m_rows[slot].data();
    }

private:
    void ResizeRow(int y, float* out)
    {
        const std::uint32_t* from = m_source.GetRow(y);
        for (int x = 0; x < m_source.GetWidth(); ++x) {
            // Alpha stays on the 0 to 255 scale and each colour is brought down to at most alpha:
            // red 200 at alpha 128 becomes about 100.4.
            float* channels = &m_premultiplied[4 * static_cast<std::size_t>(x)];
            const float alpha = ArgbAlpha(from[x]);
            channels[0] = alpha;
            channels[1] = ArgbRed(from[x]) * alpha / 255.0f;
            channels[2] = ArgbGreen(from[x]) * alpha / 255.0f;
            channels[3] = ArgbBlue(from[x]) * alpha / 255.0f;
        }
        for (int x = 0; x < m_width; ++x) {
            const float* weights = m_columns.GetWeights(x);
            const float* channels =
                &m_premultiplied[4 * static_cast<std::size_t>(m_columns.GetFirstSource(x))];
            float sum[4] = {0, 0, 0, 0};
            // The channel pointer advances one source pixel per weight, which relies on the span
            // being consecutive.
            for (int i = 0; i < m_columns.GetCount(x); ++i, channels += 4) {
                for (int c = 0; c < 4; ++c) {
                    sum[c] += channels[c] * weights[i];
                }
            }
            std::copy(sum, sum + 4, out + 4 * static_cast<std::size_t>(x));
        }
    }

    const CPicture& m_source;
    const CSampleSpans& m_columns;
    const int m_width;
    std::vector<float> m_premultiplied;
    std::vector<float> m_rows[2];
    // No row has number -1, so the first request for each slot always fills it.
    int m_rowNumbers[2] = {-1, -1};
};

// Rounding comes before clamping, so a value that float error pushes slightly past 255 still gives
// 255.
BYTE ToByte(float value)
{
    return static_cast<BYTE>(std::clamp(std::lround(value), 0L, 255L));
}

// Divides by the unrounded alpha to get full-strength colour back. Opaque red averaged equally
// with a transparent pixel arrives as alpha 127.5 and red 127.5, and leaves as alpha 128 and red
// 255.
std::uint32_t FromPremultiplied(const float* channels)
{
    const BYTE alpha = ToByte(channels[0]);
    // An alpha below one half rounds to 0; returning here also keeps a zero alpha out of the
    // division.
    if (alpha == 0) {
        return 0;
    }
    const float unscale = 255.0f / channels[0];
    return MakeArgb(alpha, ToByte(channels[1] * unscale), ToByte(channels[2] * unscale),
                    ToByte(channels[3] * unscale));
}

BYTE Mix(BYTE top, BYTE bottom, unsigned alpha)
{
    // Adding 127 rounds to the nearest value. Alpha 255 returns top exactly and alpha 0 returns
    // bottom; 200 over 100 at alpha 128 is 38427 / 255, giving 150. Alpha must not exceed 255, or
    // the unsigned subtraction wraps.
    return static_cast<BYTE>((top * alpha + bottom * (255 - alpha) + 127) / 255);
}

} // namespace

bool ResizeNearest(const CPicture& source, int width, int height, CPicture* result)
{
    CPicture resized;
    // Every pixel is written below.
    if (!CanMake(source, width, height) || !resized.CreateUnfilled(width, height)) {
        return false;
    }
    // Held as long long so that the products below cannot overflow int.
    const long long sourceWidth = source.GetWidth();
    const long long sourceHeight = source.GetHeight();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        // The integer form of (x + 0.5) * sourceWidth / width, rounded down. For 5 to 2 the
        // columns are 5 / 4 = 1 and 15 / 4 = 3. The numerator stays below 2 * width * sourceWidth,
        // so the index stays inside the source.
        columns[static_cast<std::size_t>(x)] = static_cast<int>((2LL * x + 1) * sourceWidth / (2LL * width));
    }
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from =
            source.GetRow(static_cast<int>((2LL * y + 1) * sourceHeight / (2LL * height)));
        std::uint32_t* to = resized.GetRow(y);
        for (int x = 0; x < width; ++x) {
            to[x] = from[columns[static_cast<std::size_t>(x)]];
        }
    }
    *result = std::move(resized);
    return true;
}

bool ResizeSmooth(const CPicture& source, int width, int height, CPicture* result)
{
    CPicture resized;
    if (!CanMake(source, width, height) || !resized.Create(width, height)) {
        return false;
    }
    // The spans and row buffers are vectors that may run out of memory; that becomes a plain
    // false, with the result untouched.
    try {
        const CSampleSpans columns(source.GetWidth(), width);
        const CSampleSpans rows(source.GetHeight(), height);
        CResizedRows across(source, columns, width);
        std::vector<float> sum(4 * static_cast<std::size_t>(width));
        for (int y = 0; y < height; ++y) {
            std::fill(sum.begin(), sum.end(), 0.0f);
            const float* weights = rows.GetWeights(y);
            for (int i = 0; i < rows.GetCount(y); ++i) {
                // Source rows are requested in ascending order, which is what lets the two-row
                // cache avoid repeated work.
                const float* row = across.GetRow(rows.GetFirstSource(y) + i);
                for (std::size_t c = 0; c < sum.size(); ++c) {
                    sum[c] += row[c] * weights[i];
                }
            }
            std::uint32_t* to = resized.GetRow(y);
            for (int x = 0; x < width; ++x) {
                to[x] = FromPremultiplied(&sum[4 * static_cast<std::size_t>(x)]);
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    *result = std::move(resized);
    return true;
}

bool RotateQuarterTurns(const CPicture& source, int quarterTurns, CPicture* result)
{
    if (source.IsEmpty()) {
        return false;
    }
    // The remainder of a negative number is negative or zero in C++, so 4 is added before the
    // second remainder: -1 gives -1, then 3, and 3 stays 3.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    const bool swapsSides = turns % 2 == 1;
    CPicture rotated;
    if (!rotated.Create(swapsSides ? height : width, swapsSides ? width : height)) {
        return false;
    }
    // Walks the destination and looks up the source pixel for each position, so every destination
    // pixel is written exactly once.
    for (int y = 0; y < rotated.GetHeight(); ++y) {
        std::uint32_t* to = rotated.GetRow(y);
        for (int x = 0; x < rotated.GetWidth(); ++x) {
            switch (turns) {
            case 0:
                to[x] = source.GetPixel(x, y);
                break;
            case 1:
                // With a source 3 wide and 2 high, destination (1, 0), the top-right corner, reads
                // source (0, 0).
                to[x] = source.GetPixel(y, height - 1 - x);
                break;
            case 2:
                to[x] = source.GetPixel(width - 1 - x, height - 1 - y);
                break;
            default:
                // Three turns: the source's top-left pixel lands at x 0, y width - 1, the
                // bottom-left corner.
                to[x] = source.GetPixel(width - 1 - y, x);
                break;
            }
        }
    }
    *result = std::move(rotated);
    return true;
}

void CompositeOverColor(CPicture* picture, COLORREF background)
{
    // COLORREF keeps red in its lowest byte, unlike the ARGB pixels, so the channels are unpacked
    // separately.
    const BYTE red = GetRValue(background);
    const BYTE green = GetGValue(background);
    const BYTE blue = GetBValue(background);
    for (int y = 0; y < picture->GetHeight(); ++y) {
        std::uint32_t* row = picture->GetRow(y);
        for (int x = 0; x < picture->GetWidth(); ++x) {
            const unsigned alpha = ArgbAlpha(row[x]);
            row[x] = MakeArgb(255, Mix(ArgbRed(row[x]), red, alpha), Mix(ArgbGreen(row[x]), green, alpha),
                              Mix(ArgbBlue(row[x]), blue, alpha));
        }
    }
}

std::uint32_t PremultiplyArgb(std::uint32_t pixel)
{
    const unsigned alpha = ArgbAlpha(pixel);
    // A scaled channel never exceeds alpha, since 255 scales to alpha itself. At alpha 128, 200
    // becomes 25727 / 255 = 100, and UnpremultiplyArgb turns that into 199.
    auto scale = [alpha](BYTE channel) { return static_cast<BYTE>((channel * alpha + 127) / 255); };
    return MakeArgb(static_cast<BYTE>(alpha), scale(ArgbRed(pixel)), scale(ArgbGreen(pixel)),
                    scale(ArgbBlue(pixel)));
}

// The current form is not checked: a second pass would multiply the colours by alpha again and
// darken translucent pixels.
void PremultiplyPicture(CPicture* picture)
{
    for (int y = 0; y < picture->GetHeight(); ++y) {
        std::uint32_t* row = picture->GetRow(y);
        std::transform(row, row + picture->GetWidth(), row, PremultiplyArgb);
    }
}

void UnpremultiplyPicture(CPicture* picture)
{
    for (int y = 0; y < picture->GetHeight(); ++y) {
        std::uint32_t* row = picture->GetRow(y);
        std::transform(row, row + picture->GetWidth(), row, UnpremultiplyArgb);
    }
}

// Stops at the first row holding a pixel that is not opaque; a picture with no rows counts as
// opaque.
bool IsOpaquePicture(const CPicture& picture)
{
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const std::uint32_t* row = picture.GetRow(y);
        const bool opaque = std::all_of(row, row + picture.GetWidth(),
                                        [](std::uint32_t pixel) { return ArgbAlpha(pixel) == 0xFF; });
        if (!opaque) {
            return false;
        }
    }
    return true;
}

std::uint32_t UnpremultiplyArgb(std::uint32_t pixel)
{
    const unsigned alpha = ArgbAlpha(pixel);
    // Must come before the division by alpha below.
    if (alpha == 0) {
        return 0;
    }
    auto unscale = [alpha](BYTE channel) {
        // Half of alpha is added for rounding. The limit matters when a channel exceeds its alpha,
        // which valid premultiplied pixels do not have: 200 at alpha 100 would give 510 and lose
        // its high bits in the cast.
        return static_cast<BYTE>(std::min(255u, (channel * 255u + alpha / 2) / alpha));
    };
    return MakeArgb(static_cast<BYTE>(alpha), unscale(ArgbRed(pixel)), unscale(ArgbGreen(pixel)),
                    unscale(ArgbBlue(pixel)));
}

} // namespace platform
