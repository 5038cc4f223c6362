/*
 * Holds a single listener pointer and passes each reported text to it; installing another listener
 * replaces the former, as there is no list.
 */
#include "ui/ShownTextListener.h"

namespace {

IShownTextListener* g_shownTextListener = nullptr; // not owned

} // namespace

IShownTextListener* GetShownTextListener()
{
    return g_shownTextListener;
}

void SetShownTextListener(IShownTextListener* listener)
{
    g_shownTextListener = listener;
}

void ReportShownText(const CString& text)
{
    if (g_shownTextListener != nullptr) {
        g_shownTextListener->OnTextShown(text);
    }
}
