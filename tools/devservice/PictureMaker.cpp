/*
 * Paints pictures into an RGB pixel buffer in memory and returns them as encoded image bytes. A
 * landscape request has its size checked, then a canvas is created, painted and handed to the
 * JPEG, PNG or GIF encoder; the captcha skips the check, as its size is fixed, and ends in the
 * JPEG encoder. One random generator per picture supplies the varying choices, and each draw moves
 * it on, so adding, dropping or reordering a draw changes what is drawn after it. The encoders
 * only read the canvas.
 */
#include "PictureMaker.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace devservice {

namespace {

// Bounds the pixel buffer: at the limit 2048 * 2048 * 3 is 12,582,912 bytes, so the int arithmetic
// for sizes and offsets in CCanvas cannot overflow.
constexpr int kMaxSide = 2048;

struct Colour
{
    int r;
    int g;
    int b;
};

// A small deterministic generator (FNV-1a of the seed, then xorshift).
class CSeededRandom
{
public:
    explicit CSeededRandom(std::string_view seed)
    {
        std::uint64_t hash = 1469598103934665603ull;
        for (const char c : seed) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        // Xorshift maps zero to zero, so a zero state would yield 0 for ever; a non-zero start
        // value avoids that.
        m_state = hash != 0 ? hash : 0x9E3779B97F4A7C15ull;
    }

    // Advances the state and reduces it to 0 up to below - 1. below must be positive, as 0 would
    // divide by zero; that is why callers add 1 to quotients that may round down to 0.
    int Next(int below)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<int>(m_state % static_cast<std::uint64_t>(below));
    }

private:
    std::uint64_t m_state;
};

// Pixels lie row after row from the top, three bytes each in the order red, green, blue, without
// padding between rows. The JPEG and PNG encoders are handed these rows as they are.
class CCanvas
{
public:
    CCanvas(int width, int height)
        : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height * 3))
    {}

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const unsigned char* GetRow(int y) const { return &m_pixels[static_cast<std::size_t>(y * m_width * 3)]; }

    // Drops points outside the canvas. The shape methods do no clipping of their own and rely on
    // this when a shape reaches past an edge.
    void Set(int x, int y, Colour colour)
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
            return;
        }
        unsigned char* pixel = &m_pixels[static_cast<std::size_t>((y * m_width + x) * 3)];
        pixel[0] = static_cast<unsigned char>(colour.r);
        pixel[1] = static_cast<unsigned char>(colour.g);
        pixel[2] = static_cast<unsigned char>(colour.b);
    }

    void FillVerticalGradient(Colour top, Colour bottom)
    {
        for (int y = 0; y < m_height; ++y) {
            // t runs from 0 in the top row to 255 in the bottom row, so both end colours are met
            // exactly; a single row would divide by zero and takes the top colour.
            const int t = m_height > 1 ? y * 255 / (m_height - 1) : 0;
            const Colour colour{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t)};
            for (int x = 0; x < m_width; ++x) {
                Set(x, y, colour);
            }
        }
    }

    void FillRect(int left, int top, int right, int bottom, Colour colour)
    {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                Set(x, y, colour);
            }
        }
    }

    void FillCircle(int cx, int cy, int radius, Colour colour)
    {
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const int dx = x - cx;
                const int dy = y - cy;
                if (dx * dx + dy * dy <= radius * radius) {
                    Set(x, y, colour);
                }
            }
        }
    }

    // A hill: everything below the parabola through (left, base), (peakX, peakY), (right, base).
    void FillHill(int left, int right, int peakY, Colour colour)
    {
        const int half = (right - left) / 2;
        if (half <= 0) {
            return;
        }
        const int peakX = left + half;
        for (int x = left; x < right; ++x) {
            const long dx = x - peakX;
            // The drop from the peak grows with the square of the distance. With m_height 100,
            // peakY 60 and a hill from 0 to 100, half is 50: x = 50 gives 60, x = 25 gives 60 + 40
            // * 625 / 2500 = 70, and x = 0 gives 100, where nothing is painted.
            const int top =
                peakY + static_cast<int>((m_height - peakY) * dx * dx / (static_cast<long>(half) * half));
            for (int y = top; y < m_height; ++y) {
                Set(x, y, colour);
            }
        }
    }

private:
    static int Mix(int a, int b, int t) { return a + (b - a) * t / 255; }

    int m_width;
    int m_height;
    std::vector<unsigned char> m_pixels;
};

// high is exclusive and must be greater than low: 60 and 200 give components from 60 to 199.
Colour RandomColour(CSeededRandom& random, int low, int high)
{
    return Colour{low + random.Next(high - low), low + random.Next(high - low),
                  low + random.Next(high - low)};
}

std::string EncodeJpeg(const CCanvas& canvas)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output and enlarges it as needed.
    // The memory belongs to the caller: jpeg_destroy_compress leaves it alone, so it is freed
    // below once copied.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(canvas.GetWidth());
    info.image_height = static_cast<JDIMENSION>(canvas.GetHeight());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(canvas.GetRow(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// Digits 0-9 in a 5 x 7 face, one row per byte, the low five bits from left to right.
constexpr unsigned char kDigitFace[10][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};

void DrawDigit(CCanvas& canvas, int digit, int left, int top, int scale, Colour colour)
{
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Bit 4 is the leftmost column, hence the shift by 4 - column. Each set bit becomes a
            // square of scale x scale pixels. digit indexes the table directly and must be 0 to 9.
            if ((kDigitFace[digit][row] >> (4 - column)) & 1) {
                canvas.FillRect(left + column * scale, top + row * scale, left + (column + 1) * scale,
                                top + (row + 1) * scale, colour);
            }
        }
    }
}

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void FlushNothing(png_structp)
{}

std::string EncodePng(const CCanvas& canvas)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::string bytes;
    // libpng reports errors by jumping back to this setjmp, which then returns non-zero, so a
    // failure in the calls below ends here and frees both structures. The info test comes first
    // because it also covers a null png, for which png_jmpbuf must not be evaluated.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &bytes, AppendPngBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.GetWidth()),
                 static_cast<png_uint_32>(canvas.GetHeight()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < canvas.GetHeight(); ++y) {
        png_write_row(png, const_cast<png_bytep>(canvas.GetRow(y)));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

int AppendGifBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

// A GIF of the canvas in 256 colours: three bits of red and green, two of blue.
std::string EncodeGif(const CCanvas& canvas)
{
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendGifBytes, &error);
    if (gif == nullptr) {
        return std::string();
    }
    GifColorType table[256];
    for (int i = 0; i < 256; ++i) {
        table[i].Red = static_cast<GifByteType>((i >> 5) * 255 / 7);
        table[i].Green = static_cast<GifByteType>(((i >> 2) & 7) * 255 / 7);
        table[i].Blue = static_cast<GifByteType>((i & 3) * 255 / 3);
    }
    ColorMapObject* colours = GifMakeMapObject(256, table);
    const int width = canvas.GetWidth();
    // The null colour map makes the image use the screen's table. The first failing call turns
    // written false and stops further output, while the clean-up below still runs.
    bool written = EGifPutScreenDesc(gif, width, canvas.GetHeight(), 8, 0, colours) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, width, canvas.GetHeight(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (int y = 0; written && y < canvas.GetHeight(); ++y) {
        const unsigned char* row = canvas.GetRow(y);
        for (int x = 0; x < width; ++x) {
            const unsigned char* pixel = row + x * 3;
            // Packs the top bits of each component into an index that fits the table above: (200,
            // 100, 50) gives 6 << 5 | 3 << 2 | 0 = 204, and entry 204 is (218, 109, 0).
            line[static_cast<std::size_t>(x)] =
                static_cast<GifPixelType>((pixel[0] >> 5) << 5 | (pixel[1] >> 5) << 2 | pixel[2] >> 6);
        }
        written = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    GifFreeMapObject(colours);
    // Closing writes the end mark of the GIF into bytes, so the string is complete only after this
    // call.
    EGifCloseFile(gif, &error);
    return written ? bytes : std::string();
}

bool IsUsableSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Paints from back to front, since later paint covers earlier: sky, sun, hills, then loose shapes.
// Needs a canvas of at least 1 x 1, because width and height are passed to Next as limits.
void DrawLandscape(CCanvas& canvas, std::string_view seed)
{
    const int width = canvas.GetWidth();
    const int height = canvas.GetHeight();
    CSeededRandom random(seed);
    canvas.FillVerticalGradient(RandomColour(random, 60, 200), RandomColour(random, 150, 250));
    const int side = width < height ? width : height;
    // On a 200 x 160 canvas the centre falls at x 40 to 160 and y 20 to 60, with a radius of 16 to
    // 32.
    canvas.FillCircle(width / 5 + random.Next(width * 3 / 5 + 1), height / 8 + random.Next(height / 4 + 1),
                      side / 10 + random.Next(side / 10 + 1), RandomColour(random, 200, 255));
    const int hills = 2 + random.Next(3);
    for (int i = 0; i < hills; ++i) {
        const int span = width / 2 + random.Next(width + 1);
        const int left = -width / 4 + random.Next(width);
        canvas.FillHill(left, left + span, height / 2 + random.Next(height / 3 + 1),
                        RandomColour(random, 30, 160));
    }
    const int shapes = 3 + random.Next(4);
    for (int i = 0; i < shapes; ++i) {
        const int x = random.Next(width);
        const int y = random.Next(height);
        const int size = side / 20 + random.Next(side / 8 + 1);
        if (random.Next(2) == 0) {
            canvas.FillCircle(x, y, size, RandomColour(random, 0, 255));
        } else {
            canvas.FillRect(x, y, x + size, y + size, RandomColour(random, 0, 255));
        }
    }
}

} // namespace

std::string MakePictureJpeg(std::string_view seed, int width, int height)
{
    if (!IsUsableSize(width, height)) {
        return std::string();
    }
    CCanvas canvas(width, height);
    DrawLandscape(canvas, seed);
    return EncodeJpeg(canvas);
}

std::string MakePicturePng(std::string_view seed, int width, int height)
{
    if (!IsUsableSize(width, height)) {
        return std::string();
    }
    CCanvas canvas(width, height);
    DrawLandscape(canvas, seed);
    return EncodePng(canvas);
}

std::string MakePictureGif(std::string_view seed, int width, int height)
{
    if (!IsUsableSize(width, height)) {
        return std::string();
    }
    CCanvas canvas(width, height);
    DrawLandscape(canvas, seed);
    return EncodeGif(canvas);
}

std::string MakeCaptchaJpeg(std::string_view digits)
{
    constexpr int kWidth = 150;
    constexpr int kHeight = 52;
    constexpr int kScale = 5;
    CSeededRandom random(digits);
    CCanvas canvas(kWidth, kHeight);
    canvas.FillVerticalGradient(Colour{235, 235, 228}, Colour{205, 212, 222});
    for (int i = 0; i < 120; ++i) {
        canvas.Set(random.Next(kWidth), random.Next(kHeight), RandomColour(random, 90, 200));
    }
    const int count = static_cast<int>(digits.size());
    const int step = 5 * kScale + 4;
    // Centres the row of digits; the 4 takes back the gap after the last one. Four digits give
    // (150 - 116 + 4) / 2 = 19, so they span 19 to 131 with 19 pixels free on both sides.
    int left = (kWidth - count * step + 4) / 2;
    for (const char c : digits) {
        if (c >= '0' && c <= '9') {
            const int top = 6 + random.Next(6);
            DrawDigit(canvas, c - '0', left, top, kScale, RandomColour(random, 20, 110));
        }
        // Moves on for other characters too, which leaves their place blank and keeps the digits
        // centred.
        left += step;
    }
    return EncodeJpeg(canvas);
}

} // namespace devservice
