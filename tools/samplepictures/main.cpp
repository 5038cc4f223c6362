// samplepictures: draws the sample photos of the phone's camera folder into a device root, so
// that the phone album has pictures to show: landscapes of several sizes and shapes in the
// camera folder and two of its sub-folders, named as the camera names them. Each JPEG photo larger
// than a camera's thumbnail carries one, as a camera writes it: the same landscape drawn at most
// 160 pixels on its longer side, in the photo's EXIF block.
//
//   samplepictures --output "<device root>"
#include "Canvas.h"
#include "ExifBlock.h"
#include "ImageEncoding.h"
#include "Shapes.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using resgen::CCanvas;
using resgen::CPaint;
using resgen::Rgb;

constexpr char kCameraFolder[] = "My Storage/DCIM/100SSCAM";

struct SSample
{
    const char* path; // below the camera folder
    int width;
    int height;
    std::uint32_t sky;
    std::uint32_t ground;
};

// One landscape per entry: sky, sun and ground, each in its own colours.
constexpr SSample kSamples[] = {
    {"SAM_0001.JPG", 640, 480, 0x6FA8DC, 0x6AA84F},      {"SAM_0002.JPG", 640, 480, 0xF6B26B, 0x38761D},
    {"SAM_0003.JPG", 480, 640, 0x9FC5E8, 0xB45F06},      {"SAM_0004.JPG", 1024, 768, 0x3D85C6, 0x93C47D},
    {"SAM_0005.JPG", 640, 480, 0xCFE2F3, 0x274E13},      {"SAM_0006.JPG", 320, 240, 0xE06666, 0x7F6000},
    {"SAM_0007.JPG", 640, 480, 0x674EA7, 0x45818E},      {"SAM_0008.JPG", 120, 90, 0xFFD966, 0x6AA84F},
    {"SAM_0009.png", 400, 300, 0x76A5AF, 0x999999},      {"SAM_0010.jpg", 640, 360, 0x0B5394, 0xE69138},
    {"여행/SAM_0101.JPG", 640, 480, 0x8E7CC3, 0x6AA84F}, {"여행/SAM_0102.JPG", 480, 640, 0x6FA8DC, 0xBF9000},
    {"여행/SAM_0103.JPG", 640, 480, 0xF9CB9C, 0x134F5C}, {"가족/SAM_0201.JPG", 640, 480, 0xB4A7D6, 0x38761D},
    {"가족/SAM_0202.JPG", 800, 600, 0xA2C4C9, 0x783F04},
};

// The longer side of the thumbnail a camera writes into its photos.
constexpr int kThumbnailSide = 160;

CCanvas DrawLandscape(const SSample& sample)
{
    CCanvas canvas(sample.width, sample.height);
    const int horizon = sample.height * 2 / 3;
    canvas.FillRect(0, 0, sample.width, horizon,
                    CPaint::Vertical(0.0f, static_cast<float>(horizon), Rgb(sample.sky), Rgb(0xFFFFFF)));
    const float radius = static_cast<float>(sample.height) / 8.0f;
    resgen::CMask sun(sample.width, sample.height);
    resgen::DrawCircle(sun, {static_cast<float>(sample.width) * 0.7f, static_cast<float>(horizon) * 0.4f},
                       radius);
    canvas.Fill(sun, CPaint::Solid(Rgb(0xFFF2CC)));
    canvas.FillRect(0, horizon, sample.width, sample.height - horizon,
                    CPaint::Vertical(static_cast<float>(horizon), static_cast<float>(sample.height),
                                     Rgb(sample.ground), Rgb(0x000000)));
    return canvas;
}

// The photo's JPEG bytes, with the thumbnail a camera writes when the photo is larger than one.
std::vector<std::uint8_t> EncodePhoto(const SSample& sample)
{
    std::vector<std::uint8_t> bytes = resgen::EncodeJpeg(DrawLandscape(sample), 85);
    const int longer = std::max(sample.width, sample.height);
    if (bytes.empty() || longer <= kThumbnailSide) {
        return bytes;
    }
    SSample small = sample;
    small.width = sample.width * kThumbnailSide / longer;
    small.height = sample.height * kThumbnailSide / longer;
    return resgen::AddExifThumbnail(bytes, resgen::EncodeJpeg(DrawLandscape(small), 85));
}

bool WritePicture(const std::filesystem::path& path, const SSample& sample)
{
    const bool png = path.extension() == ".png";
    const std::vector<std::uint8_t> bytes =
        png ? resgen::EncodePng(DrawLandscape(sample), false) : EncodePhoto(sample);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return !bytes.empty() && file.write(reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "--output") {
        std::cerr << "usage: samplepictures --output DEVICE_ROOT\n";
        return 1;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / kCameraFolder;
    for (const SSample& sample : kSamples) {
        const std::filesystem::path path = folder / std::filesystem::u8path(sample.path);
        if (!WritePicture(path, sample)) {
            std::cerr << "samplepictures: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
