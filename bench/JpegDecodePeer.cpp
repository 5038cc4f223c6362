// The decoding alone of photo_form_memory_bench, run as a process of its own so that it starts
// with an allocator that nothing used before: a JPEG decoded by libjpeg-turbo from its file (read
// by stdio, a buffer at a time) at numerator/8 into 32-bit pixels, the library's memory manager and
// the C allocator as they come. Prints one line: the pixels decoded (0 when the file is no JPEG),
// the peak resident set over the decoding above the resident set before it (MB), the
// free memory its allocator kept at the start (MB, next to nothing in a process this new) and the
// decoding's time (seconds).
//
//   bench_jpeg_decode_peer FILE NUMERATOR

// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include "MemoryReadings.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void ExitOnError(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::printf("0 0 0 0\n");
    std::exit(1);
}

long DecodeScaledFromFile(const char* path, unsigned numerator)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return 0;
    }
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = ExitOnError;
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.scale_num = numerator;
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &pixels[static_cast<std::size_t>(info.output_scanline) * info.output_width * 4];
        jpeg_read_scanlines(&info, &row, 1);
    }
    const long count = static_cast<long>(info.output_width) * info.output_height;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE NUMERATOR\n", argv[0]);
        return 2;
    }
    const auto numerator = static_cast<unsigned>(std::atoi(argv[2]));
    // The peak set back to the resident set now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double start = ReadStatusMegabytes("VmRSS:");
    const double keptFree = ReadKeptFree();
    const auto begun = std::chrono::steady_clock::now();
    const long pixels = DecodeScaledFromFile(argv[1], numerator);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begun;
    std::printf("%ld %.3f %.3f %.6f\n", pixels, ReadStatusMegabytes("VmHWM:") - start, keptFree,
                taken.count());
    return pixels > 0 ? 0 : 1;
}
