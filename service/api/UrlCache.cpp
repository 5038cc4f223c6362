/*
 * Publishes the cache pointer with a release store and an acquire load, so a reader also sees what
 * was written before the installation.
 */
#include "service/api/UrlCache.h"

#include <atomic>

namespace {

std::atomic<IUrlCache*> g_urlCache{nullptr}; // not owned

} // namespace

IUrlCache* GetUrlCache()
{
    return g_urlCache.load(std::memory_order_acquire);
}

void SetUrlCache(IUrlCache* cache)
{
    g_urlCache.store(cache, std::memory_order_release);
}
