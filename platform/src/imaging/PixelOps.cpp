#include "imaging/PixelOps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

namespace {

bool CanMake(const CPicture& source, int width, int height)
{
    return !source.IsEmpty() && width > 0 && height > 0;
}

// Which source pixels make one destination pixel along an axis, and with what weight.
struct SampleSpan
{
    int first = 0;
    std::vector<double> weights; // for source pixels first, first + 1, ...; they sum to 1
};

// Each destination pixel covers the source interval [x * scale, (x + 1) * scale); a source
// pixel counts by how much of it lies inside.
SampleSpan AreaSpan(int x, double scale, int sourceSize)
{
    double start = x * scale;
    double end = std::min((x + 1) * scale, static_cast<double>(sourceSize));
    SampleSpan span;
    span.first = static_cast<int>(std::floor(start));
    int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(end)) - 1);
    for (int i = span.first; i <= last; ++i) {
        double covered = std::min(end, i + 1.0) - std::max(start, static_cast<double>(i));
        span.weights.push_back(covered / (end - start));
    }
    return span;
}

// Linear interpolation between the two source pixels around the destination pixel's centre,
// with the edges held.
SampleSpan LinearSpan(int x, double scale, int sourceSize)
{
    double centre = (x + 0.5) * scale - 0.5;
    double clamped = std::clamp(centre, 0.0, static_cast<double>(sourceSize - 1));
    SampleSpan span;
    span.first = static_cast<int>(std::floor(clamped));
    double fraction = clamped - span.first;
    span.weights.push_back(1.0 - fraction);
    if (fraction > 0.0) {
        span.weights.push_back(fraction);
    }
    return span;
}

std::vector<SampleSpan> MakeSpans(int sourceSize, int destinationSize)
{
    double scale = static_cast<double>(sourceSize) / destinationSize;
    std::vector<SampleSpan> spans;
    spans.reserve(static_cast<std::size_t>(destinationSize));
    for (int x = 0; x < destinationSize; ++x) {
        spans.push_back(destinationSize < sourceSize ? AreaSpan(x, scale, sourceSize)
                                                     : LinearSpan(x, scale, sourceSize));
    }
    return spans;
}

// A pixel with premultiplied channels, for weighted sums.
struct WeightedPixel
{
    double alpha = 0;
    double red = 0;
    double green = 0;
    double blue = 0;

    void Add(const WeightedPixel& other, double weight)
    {
        alpha += other.alpha * weight;
        red += other.red * weight;
        green += other.green * weight;
        blue += other.blue * weight;
    }
};

WeightedPixel ToWeighted(std::uint32_t pixel)
{
    double alpha = ArgbAlpha(pixel);
    return {alpha, ArgbRed(pixel) * alpha / 255.0, ArgbGreen(pixel) * alpha / 255.0,
            ArgbBlue(pixel) * alpha / 255.0};
}

BYTE ToByte(double value)
{
    return static_cast<BYTE>(std::clamp(std::lround(value), 0L, 255L));
}

std::uint32_t FromWeighted(const WeightedPixel& pixel)
{
    BYTE alpha = ToByte(pixel.alpha);
    if (alpha == 0) {
        return 0;
    }
    double unscale = 255.0 / pixel.alpha;
    return MakeArgb(alpha, ToByte(pixel.red * unscale), ToByte(pixel.green * unscale),
                    ToByte(pixel.blue * unscale));
}

BYTE Mix(BYTE top, BYTE bottom, unsigned alpha)
{
    return static_cast<BYTE>((top * alpha + bottom * (255 - alpha) + 127) / 255);
}

} // namespace

bool ResizeNearest(const CPicture& source, int width, int height, CPicture* result)
{
    CPicture resized;
    if (!CanMake(source, width, height) || !resized.Create(width, height)) {
        return false;
    }
    const long long sourceWidth = source.GetWidth();
    const long long sourceHeight = source.GetHeight();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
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
    const int sourceHeight = source.GetHeight();
    const std::vector<SampleSpan> columns = MakeSpans(source.GetWidth(), width);
    const std::vector<SampleSpan> rows = MakeSpans(sourceHeight, height);

    // Horizontal pass into a buffer of width x source height, then the vertical pass.
    std::vector<WeightedPixel> across;
    try {
        across.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(sourceHeight));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < sourceHeight; ++y) {
        const std::uint32_t* from = source.GetRow(y);
        WeightedPixel* to = &across[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        for (int x = 0; x < width; ++x) {
            const SampleSpan& span = columns[static_cast<std::size_t>(x)];
            for (std::size_t i = 0; i < span.weights.size(); ++i) {
                to[x].Add(ToWeighted(from[span.first + static_cast<int>(i)]), span.weights[i]);
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const SampleSpan& span = rows[static_cast<std::size_t>(y)];
        std::uint32_t* to = resized.GetRow(y);
        for (int x = 0; x < width; ++x) {
            WeightedPixel sum;
            for (std::size_t i = 0; i < span.weights.size(); ++i) {
                std::size_t row = static_cast<std::size_t>(span.first) + i;
                sum.Add(across[row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)],
                        span.weights[i]);
            }
            to[x] = FromWeighted(sum);
        }
    }
    *result = std::move(resized);
    return true;
}

bool RotateQuarterTurns(const CPicture& source, int quarterTurns, CPicture* result)
{
    if (source.IsEmpty()) {
        return false;
    }
    const int turns = ((quarterTurns % 4) + 4) % 4;
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    const bool swapsSides = turns % 2 == 1;
    CPicture rotated;
    if (!rotated.Create(swapsSides ? height : width, swapsSides ? width : height)) {
        return false;
    }
    for (int y = 0; y < rotated.GetHeight(); ++y) {
        std::uint32_t* to = rotated.GetRow(y);
        for (int x = 0; x < rotated.GetWidth(); ++x) {
            switch (turns) {
            case 0:
                to[x] = source.GetPixel(x, y);
                break;
            case 1:
                to[x] = source.GetPixel(y, height - 1 - x);
                break;
            case 2:
                to[x] = source.GetPixel(width - 1 - x, height - 1 - y);
                break;
            default:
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
    auto scale = [alpha](BYTE channel) { return static_cast<BYTE>((channel * alpha + 127) / 255); };
    return MakeArgb(static_cast<BYTE>(alpha), scale(ArgbRed(pixel)), scale(ArgbGreen(pixel)),
                    scale(ArgbBlue(pixel)));
}

std::uint32_t UnpremultiplyArgb(std::uint32_t pixel)
{
    const unsigned alpha = ArgbAlpha(pixel);
    if (alpha == 0) {
        return 0;
    }
    auto unscale = [alpha](BYTE channel) {
        return static_cast<BYTE>(std::min(255u, (channel * 255u + alpha / 2) / alpha));
    };
    return MakeArgb(static_cast<BYTE>(alpha), unscale(ArgbRed(pixel)), unscale(ArgbGreen(pixel)),
                    unscale(ArgbBlue(pixel)));
}

} // namespace platform
