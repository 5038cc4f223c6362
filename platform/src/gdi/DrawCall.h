// One drawing call on one device context: finds the device context (ERROR_INVALID_HANDLE when
// there is none), resolves where it draws and holds that surface's lock until the call ends.
#pragma once

#include "gdi/DeviceContext.h"
#include "gdi/GdiHandleTable.h"

#include <memory>
#include <mutex>

namespace platform {

class CDrawCall
{
public:
    explicit CDrawCall(HDC hdc) : m_dc(CGdiHandleTable::GetInstance().FindDc(hdc))
    {
        if (m_dc) {
            m_target = m_dc->GetTarget();
            m_lock = std::unique_lock<std::mutex>(m_target.surface->GetLock());
        }
    }

    bool IsValid() const { return m_dc != nullptr; }
    CDeviceContext& GetDc() const { return *m_dc; }
    const CDrawTarget& GetTarget() const { return m_target; }

private:
    std::shared_ptr<CDeviceContext> m_dc;
    CDrawTarget m_target;
    std::unique_lock<std::mutex> m_lock;
};

} // namespace platform
