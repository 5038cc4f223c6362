/*
 * Reads the first frame of a GIF held in memory, through giflib, either for its size alone or for
 * its pixels. Both entry points build a decoder that walks the blocks up to the first image
 * descriptor, noting the transparent index and palette on the way; decoding then continues from
 * that position, row by row, into a canvas that covers both the logical screen and the frame.
 * Later frames are not read. Data that ends early still gives a picture as long as one row
 * arrived, and the report tells whether it is complete.
 */
#include "imaging/GifCodec.h"

#include "imaging/ImageLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace platform {

namespace {

// Left and top place the frame on the canvas. The palette pointer belongs to the open giflib file,
// so a frame must not be used after its decoder is destroyed.
struct GifFrame
{
    int canvasWidth = 0;
    int canvasHeight = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    const ColorMapObject* colors = nullptr; // not owned: giflib's
};

// A single forward pass over the bytes: FindFirstFrame must succeed once before ReadLine is
// called, and nothing rewinds.
class CGifDecoder
{
public:
    CGifDecoder(const BYTE* data, std::size_t size) : m_data(data), m_size(size) {}
    ~CGifDecoder()
    {
        if (m_gif != nullptr) {
            int error = 0;
            DGifCloseFile(m_gif, &error);
        }
    }
    CGifDecoder(const CGifDecoder&) = delete;
    CGifDecoder& operator=(const CGifDecoder&) = delete;

    // Reads the screen descriptor and every block up to the first frame's descriptor.
    bool FindFirstFrame(GifFrame* frame)
    {
        int error = 0;
        // giflib hands this pointer back as UserData and already calls ReadBytes while opening, to
        // read the signature and screen descriptor.
        m_gif = DGifOpen(this, ReadBytes, &error);
        if (m_gif == nullptr) {
            return false;
        }
        for (;;) {
            GifRecordType record = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(m_gif, &record) != GIF_OK) {
                return false;
            }
            if (record == IMAGE_DESC_RECORD_TYPE) {
                return DGifGetImageDesc(m_gif) == GIF_OK && DescribeFrame(frame);
            }
            // Only extensions may precede the frame; a terminator here means the GIF has no
            // picture.
            if (record != EXTENSION_RECORD_TYPE || !ReadExtension(frame)) {
                return false;
            }
        }
    }

    // Reads the frame's next row in file order.
    bool ReadLine(BYTE* line, int width) { return DGifGetLine(m_gif, line, width) == GIF_OK; }

private:
    static int ReadBytes(GifFileType* gif, GifByteType* buffer, int count)
    {
        auto* decoder = static_cast<CGifDecoder*>(gif->UserData);
        // The offset never passes the size, so the subtraction cannot wrap. With 10 bytes left and
        // 256 asked for, 10 are copied and returned; at the end 0 is returned, and giflib treats
        // the short count as a read error.
        std::size_t available =
            std::min(static_cast<std::size_t>(std::max(count, 0)), decoder->m_size - decoder->m_offset);
        std::memcpy(buffer, decoder->m_data + decoder->m_offset, available);
        decoder->m_offset += available;
        return static_cast<int>(available);
    }

    // Remembers the transparent index of a graphics control block; skips every other extension.
    bool ReadExtension(GifFrame* frame)
    {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(m_gif, &code, &block) != GIF_OK) {
            return false;
        }
        if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
            GraphicsControlBlock control{};
            // The first byte of a giflib block is its length and the data follows. A malformed
            // control block is ignored, and a later valid one replaces the index of an earlier
            // one.
            if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                frame->transparentIndex = control.TransparentColor;
            }
        }
        // The remaining sub-blocks have to be consumed up to the null block, or the next record
        // type would be read from the middle of this extension.
        while (block != nullptr) {
            if (DGifGetExtensionNext(m_gif, &block) != GIF_OK) {
                return false;
            }
        }
        return true;
    }

    bool DescribeFrame(GifFrame* frame) const
    {
        const GifImageDesc& image = m_gif->Image;
        frame->left = image.Left;
        frame->top = image.Top;
        frame->width = image.Width;
        frame->height = image.Height;
        frame->interlaced = image.Interlace;
        // The frame's own palette takes precedence over the global one; a GIF with neither is
        // refused below.
        frame->colors = image.ColorMap != nullptr ? image.ColorMap : m_gif->SColorMap;
        if (frame->left < 0 || frame->top < 0 || !IsImageSizeAllowed(frame->width, frame->height) ||
            frame->colors == nullptr || frame->colors->Colors == nullptr) {
            return false;
        }
        // The canvas grows when the frame reaches past the screen: a 100 wide screen with a 20
        // wide frame at left 90 gives 110. Row writes in DecodeGif rely on this to stay inside the
        // picture, and the enlarged size is checked against the limits again.
        frame->canvasWidth = std::max(m_gif->SWidth, frame->left + frame->width);
        frame->canvasHeight = std::max(m_gif->SHeight, frame->top + frame->height);
        return IsImageSizeAllowed(frame->canvasWidth, frame->canvasHeight);
    }

    const BYTE* m_data; // not owned
    std::size_t m_size;
    std::size_t m_offset = 0;
    GifFileType* m_gif = nullptr; // owned
};

// The rows of the frame in the order an interlaced file stores them: every eighth row from 0,
// every eighth from 4, every fourth from 2, every second from 1.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) {
            order.push_back(y);
        }
        return order;
    }
    constexpr int kStarts[] = {0, 4, 2, 1};
    constexpr int kSteps[] = {8, 8, 4, 2};
    // For a height of 10 the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9. A pass that starts
    // at or beyond the height adds nothing, so each row appears exactly once for any height.
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStarts[pass]; y < height; y += kSteps[pass]) {
            order.push_back(y);
        }
    }
    return order;
}

std::uint32_t ColorOf(const GifFrame& frame, BYTE index)
{
    // Tested before the palette range, so a transparent index beyond the palette still gives a
    // transparent pixel. Without transparency the index is -1, which no byte equals.
    if (index == frame.transparentIndex) {
        return 0;
    }
    // A damaged file can name a color its palette lacks, such as 20 in a palette of 16; it becomes
    // opaque black instead of a read past the table.
    if (index >= frame.colors->ColorCount) {
        return MakeArgb(255, 0, 0, 0);
    }
    const GifColorType& color = frame.colors->Colors[index];
    return MakeArgb(255, color.Red, color.Green, color.Blue);
}

} // namespace

// Decodes no rows, and reports the canvas size rather than the frame's, so it matches the picture
// DecodeGif makes from the same bytes.
bool ReadGifSize(const BYTE* data, std::size_t size, int* width, int* height)
{
    if (data == nullptr) {
        return false;
    }
    CGifDecoder decoder(data, size);
    GifFrame frame;
    if (!decoder.FindFirstFrame(&frame)) {
        return false;
    }
    *width = frame.canvasWidth;
    *height = frame.canvasHeight;
    return true;
}

bool DecodeGif(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report)
{
    if (data == nullptr) {
        return false;
    }
    CGifDecoder decoder(data, size);
    GifFrame frame;
    // Filled apart from the caller's picture, which is replaced only on success.
    CPicture decoded;
    if (!decoder.FindFirstFrame(&frame) || !decoded.Create(frame.canvasWidth, frame.canvasHeight)) {
        return false;
    }
    std::vector<BYTE> line(static_cast<std::size_t>(frame.width));
    const std::vector<int> order = RowOrder(frame.height, frame.interlaced);
    std::size_t rowsRead = 0;
    // Row n of the file goes to canvas row top + order[n]. The first unreadable row ends the loop,
    // and the rows before it are kept.
    for (; rowsRead < order.size(); ++rowsRead) {
        if (!decoder.ReadLine(line.data(), frame.width)) {
            break;
        }
        std::uint32_t* row = decoded.GetRow(frame.top + order[rowsRead]) + frame.left;
        for (int x = 0; x < frame.width; ++x) {
            row[x] = ColorOf(frame, line[static_cast<std::size_t>(x)]);
        }
    }
    if (rowsRead == 0) {
        return false;
    }
    if (report != nullptr) {
        report->decodedWidth = decoded.GetWidth();
        report->decodedHeight = decoded.GetHeight();
        // False when the data ran out early; callers that need the whole picture have to check it,
        // because the function still returns true.
        report->complete = rowsRead == order.size();
    }
    *picture = std::move(decoded);
    return true;
}

} // namespace platform
