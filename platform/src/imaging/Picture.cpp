/*
 * Both ways of creating a picture go through Make, which fills a buffer apart from the members and
 * moves it in only when nothing more can fail.
 */
#include "imaging/Picture.h"

#include "imaging/ImageLimits.h"

#include <new>

namespace platform {

bool CPicture::Create(int width, int height, std::uint32_t fill)
{
    return Make(width, height, &fill);
}

bool CPicture::CreateUnfilled(int width, int height)
{
    return Make(width, height, nullptr);
}

bool CPicture::Make(int width, int height, const std::uint32_t* fill)
{
    if (!IsImageSizeAllowed(width, height)) {
        return false;
    }
    decltype(m_pixels) pixels;
    // Widened before multiplying, as the product of two ints could overflow int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    try {
        if (fill != nullptr) {
            pixels.assign(count, *fill);
        } else {
            pixels.resize(count);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_pixels = std::move(pixels);
    m_width = width;
    m_height = height;
    return true;
}

void CPicture::Clear()
{
    m_pixels.clear();
    // clear alone would keep the capacity; this asks for the memory back.
    m_pixels.shrink_to_fit();
    m_width = 0;
    m_height = 0;
}

} // namespace platform
