/*
 * Holds the one installed image source in an atomic pointer. The release store pairs with the
 * acquire load, so a thread that sees the source also sees what was written to it before it was
 * installed.
 */
#include "ui/ImageSource.h"

#include <atomic>

namespace {

std::atomic<IImageSource*> g_imageSource{nullptr}; // not owned

} // namespace

IImageSource* GetImageSource()
{
    return g_imageSource.load(std::memory_order_acquire);
}

void SetImageSource(IImageSource* source)
{
    g_imageSource.store(source, std::memory_order_release);
}

CImage* GetSourceImage(int id, COLORREF color)
{
    IImageSource* source = GetImageSource();
    return source != nullptr ? source->GetImage(id, color) : nullptr;
}
