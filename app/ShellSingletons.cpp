#include "app/ShellSingletons.h"

#include "service/api/RequestManager.h"

#include "shell/BusyIndicator.h"
#include "shell/CacheQueue.h"
#include "shell/ImageResourceStore.h"
#include "shell/NotificationLauncher.h"
#include "shell/PictureDownloadPool.h"
#include "shell/SettingsStore.h"
#include "ui/FontTable.h"
#include "ui/ThumbnailDecoder.h"

void DeleteShellSingletons(const std::function<void()>& afterEach)
{
    if (CBusyIndicator* busy = CBusyIndicator::FindInstance()) {
        busy->EndAnimation();
    }
    // The shared request manager lives on until the process ends, but its call, which uses the
    // settings, the URL cache and the busy indicator, ends here: its worker is woken and waited for.
    CRequestManager::GetInstance()->Cancel();
    using DeleteStep = void (*)();
    // The picture downloads go first: their calls use the settings and the URL cache. The thumbnail
    // decoder's workers end with the screens' pictures.
    constexpr DeleteStep kSteps[] = {
        &CThumbnailDecoder::DeleteInstance,   &CPictureDownloadPool::DeleteInstance,
        &CSettingsStore::DeleteInstance,      &CCacheQueue::DeleteInstance,
        &CImageResourceStore::DeleteInstance, &CBusyIndicator::DeleteInstance,
        &CFontTable::DeleteInstance,          &CNotificationLauncher::DeleteInstance};
    for (DeleteStep step : kSteps) {
        step();
        if (afterEach) {
            afterEach();
        }
    }
}
