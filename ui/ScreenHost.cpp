/*
 * Keeps one program-wide pointer to the installed host, without owning it.
 */
#include "ui/ScreenHost.h"

namespace {

IScreenHost* g_screenHost = nullptr; // not owned

} // namespace

IScreenHost* GetScreenHost()
{
    return g_screenHost;
}

void SetScreenHost(IScreenHost* host)
{
    g_screenHost = host;
}
