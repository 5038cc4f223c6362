// One step of the photo slideshow measured against its peer in the same run, for a landscape, a
// portrait and a large photo drawn as the sample service draws its own:
// - ours: the downloaded JPEG bytes decoded into a CImage, fitted to the screen (FitSizeToScreen,
//   CImage::Resize), composed as the slideshow paints it (the dark stage, the picture centred, the
//   two translucent strips) in a memory bitmap and presented on the display with BitBlt;
// - peer: the same bytes decoded by libjpeg-turbo at the smallest of its quick DCT scales (1/8,
//   1/4, 1/2, whole) that still covers the fitted size, scaled to it by pixman (nearest, as the
//   program scales), composed by pixman (fill, picture, two OVER strips at alpha 50) and copied to
//   a frame with memcpy. The other eighths (3/8 to 7/8) have no SIMD inverse transform in
//   libjpeg-turbo and decode slower than the whole picture, so the quick scales are the peer's best.
#include "ui/ControlDrawing.h"
#include "ui/Image.h"
#include "ui/Palette.h"
#include "ui/PictureFit.h"

#include "platform/Dc.h"
#include "platform/DeviceMetrics.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiBlit.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"

#include "PictureMaker.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = platform::kScreenWidth;
constexpr int kHeight = 748; // the work area under the status bar
constexpr int kStatusBar = 52;
constexpr int kTopStrip = 60;
constexpr int kBottomStrip = 81;
constexpr std::uint8_t kStripAlpha = 50;

struct SPhotoSize
{
    int width;
    int height;
};
constexpr SPhotoSize kSizes[] = {{1024, 768}, {768, 1024}, {2048, 1536}};

const std::vector<BYTE>& PhotoOf(int index)
{
    static std::map<int, std::vector<BYTE>> photos;
    std::vector<BYTE>& photo = photos[index];
    if (photo.empty()) {
        const std::string bytes = devservice::MakePictureJpeg("slideshow-" + std::to_string(index),
                                                              kSizes[index].width, kSizes[index].height);
        photo.assign(bytes.begin(), bytes.end());
    }
    return photo;
}

void BM_SlideshowStep(benchmark::State& state)
{
    const std::vector<BYTE>& photo = PhotoOf(static_cast<int>(state.range(0)));
    HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    CDC dc(memory);
    for (auto _ : state) {
        CImage picture(photo.data(), static_cast<int>(photo.size()));
        SIZE size{};
        picture.GetSize(&size);
        const SIZE fitted = FitSizeToScreen(size, SIZE{kWidth, kHeight});
        picture.Resize(fitted.cx, fitted.cy);
        const RECT whole{0, 0, kWidth, kHeight};
        FillSolidRect(&dc, &whole, kViewerBackground);
        picture.DrawToDC(memory, (kWidth - fitted.cx) / 2, (kHeight - fitted.cy) / 2, 0);
        BlendSolidRect(&dc, RECT{0, 0, kWidth, kTopStrip}, 0x000000, kStripAlpha);
        BlendSolidRect(&dc, RECT{0, kHeight - kBottomStrip, kWidth, kHeight}, 0x000000, kStripAlpha);
        BitBlt(display, 0, kStatusBar, kWidth, kHeight, memory, 0, 0, SRCCOPY);
    }
    dc.Detach();
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(display);
}
BENCHMARK(BM_SlideshowStep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Decodes at the smallest quick DCT scale that covers the size; the pixels in BGRA order.
std::vector<std::uint32_t> DecodeCovering(const std::vector<BYTE>& photo, SIZE cover, int* width, int* height)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, photo.data(), static_cast<unsigned long>(photo.size()));
    jpeg_read_header(&info, TRUE);
    int numerator = 1;
    while (numerator < 8 && (static_cast<int>(info.image_width) * numerator / 8 < cover.cx ||
                             static_cast<int>(info.image_height) * numerator / 8 < cover.cy)) {
        numerator *= 2;
    }
    info.scale_num = static_cast<unsigned>(numerator);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(*width) * *height);
    while (info.output_scanline < info.output_height) {
        auto* row =
            reinterpret_cast<JSAMPROW>(&pixels[static_cast<std::size_t>(info.output_scanline) * *width]);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

void BM_LibjpegPixmanStep(benchmark::State& state)
{
    const std::vector<BYTE>& photo = PhotoOf(static_cast<int>(state.range(0)));
    std::vector<std::uint32_t> stage(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<std::uint32_t> frame(stage.size());
    pixman_image_t* target =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, stage.data(), kWidth * 4);
    const pixman_color_t background{0x4747, 0x4747, 0x4747, 0xFFFF};
    const pixman_color_t strip{0, 0, 0, kStripAlpha * 0x101};
    pixman_image_t* stripFill = pixman_image_create_solid_fill(&strip);
    const SIZE full{kSizes[state.range(0)].width, kSizes[state.range(0)].height};
    const SIZE fitted = FitSizeToScreen(full, SIZE{kWidth, kHeight});
    for (auto _ : state) {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> decoded = DecodeCovering(photo, fitted, &width, &height);
        pixman_image_t* source =
            pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, decoded.data(), width * 4);
        pixman_transform_t scale;
        pixman_transform_init_scale(&scale, pixman_int_to_fixed(width) / fitted.cx,
                                    pixman_int_to_fixed(height) / fitted.cy);
        pixman_image_set_transform(source, &scale);
        pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
        const pixman_box32_t whole{0, 0, kWidth, kHeight};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &background, 1, &whole);
        pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, (kWidth - fitted.cx) / 2,
                                 (kHeight - fitted.cy) / 2, fitted.cx, fitted.cy);
        pixman_image_composite32(PIXMAN_OP_OVER, stripFill, nullptr, target, 0, 0, 0, 0, 0, 0, kWidth,
                                 kTopStrip);
        pixman_image_composite32(PIXMAN_OP_OVER, stripFill, nullptr, target, 0, 0, 0, 0, 0,
                                 kHeight - kBottomStrip, kWidth, kBottomStrip);
        std::memcpy(frame.data(), stage.data(), stage.size() * 4);
        pixman_image_unref(source);
        benchmark::DoNotOptimize(frame.data());
    }
    pixman_image_unref(stripFill);
    pixman_image_unref(target);
}
BENCHMARK(BM_LibjpegPixmanStep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        const char* const names[] = {"landscape 1024x768", "portrait 768x1024", "large 2048x1536"};
        for (int i = 0; i < 3; ++i) {
            const std::string arg = std::to_string(i);
            reporter.PrintRatio(std::string("slideshow step, ") + names[i], "BM_SlideshowStep/" + arg,
                                "BM_LibjpegPixmanStep/" + arg);
        }
    });
}
