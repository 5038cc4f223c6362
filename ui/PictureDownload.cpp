/*
 * Keeps the installed download factory in one atomic pointer shared by all threads.
 */
#include "ui/PictureDownload.h"

#include <atomic>

namespace {

std::atomic<PictureDownloadFactory> g_factory{nullptr};

} // namespace

void SetPictureDownloadFactory(PictureDownloadFactory factory)
{
    g_factory.store(factory, std::memory_order_release);
}

std::unique_ptr<IPictureDownload> CreatePictureDownload()
{
    // Loaded once, so the null check and the call use the same factory even if another thread
    // replaces it in between.
    const PictureDownloadFactory factory = g_factory.load(std::memory_order_acquire);
    return factory != nullptr ? factory() : nullptr;
}
