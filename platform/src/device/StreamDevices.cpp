// The motion sensor "ACC1:", the one stream driver of the device. Readings arrive from any
// thread (a test, the SDL2 window's keys); the open device keeps those that arrive while it is
// started, until the program reads them.
#include "device/StreamDevices.h"

#include "core/HandleTable.h"
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/StreamDevice.h"
#include "platform/WideString.h"

#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Queues motion readings for the single open sensor handle. OpenStreamDevice claims the shared
// state, DeviceIoControl starts and stops collection, FeedAccelReading appends and
// ReadStreamDevice takes from the front. One mutex guards the state, and destroying the open
// device object frees the claim.
constexpr const char16_t* kAccelName = u"ACC1:";

class CAccelDevice : public kernel::CKernelObject
{
public:
    ~CAccelDevice() override;
};

struct CAccelState
{
    std::mutex lock;
    CAccelDevice* open = nullptr; // not owned: the device open now, if any
    bool started = false;
    std::deque<ACCELREADING> readings;
};

CAccelState& GetAccelState()
{
    static CAccelState state;
    return state;
}

// Runs when the last reference goes, which may be later than the handle's removal if a read still
// holds the object.
CAccelDevice::~CAccelDevice()
{
    CAccelState& state = GetAccelState();
    std::lock_guard guard(state.lock);
    // A device whose opening was refused is destroyed here too, and must not reset the one that is
    // open.
    if (state.open == this) {
        state.open = nullptr;
        state.started = false;
        state.readings.clear();
    }
}

} // namespace

bool IsStreamDeviceName(LPCWSTR name)
{
    return name != nullptr && _wcsicmp(name, kAccelName) == 0;
}

HANDLE OpenStreamDevice(LPCWSTR, DWORD, DWORD shareMode, DWORD disposition)
{
    if (disposition != OPEN_EXISTING) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    CAccelState& state = GetAccelState();
    // Declared outside the guarded block, so on a refused open the guard is released before the
    // destructor takes the same lock; inside the block it would deadlock.
    auto device = std::make_shared<CAccelDevice>();
    {
        std::lock_guard guard(state.lock);
        // The device is exclusive: a share mode other than 0 is refused even when nothing has it
        // open.
        if (state.open != nullptr || shareMode != 0) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return INVALID_HANDLE_VALUE;
        }
        state.open = device.get();
    }
    return kernel::AddHandle(std::move(device));
}

std::optional<BOOL> ReadStreamDevice(HANDLE device, LPVOID buffer, DWORD size, LPDWORD read)
{
    auto accel = std::dynamic_pointer_cast<CAccelDevice>(kernel::FindObject(device));
    // An empty result means "not a driver handle", as opposed to a read that returned no data.
    if (!accel) {
        return std::nullopt;
    }
    CAccelState& state = GetAccelState();
    std::lock_guard guard(state.lock);
    DWORD done = 0;
    // Only whole readings are handed out: a buffer with room for two and a half gets two, and the
    // rest stay queued. An empty queue gives success with 0 bytes instead of waiting.
    while (state.open == accel.get() && !state.readings.empty() && done + sizeof(ACCELREADING) <= size) {
        std::memcpy(static_cast<BYTE*>(buffer) + done, &state.readings.front(), sizeof(ACCELREADING));
        state.readings.pop_front();
        done += sizeof(ACCELREADING);
    }
    if (read) {
        *read = done;
    }
    return TRUE;
}

void FeedAccelReading(const ACCELREADING& reading)
{
    CAccelState& state = GetAccelState();
    std::lock_guard guard(state.lock);
    // Readings that arrive before the start or after the stop are dropped.
    if (state.open != nullptr && state.started) {
        state.readings.push_back(reading);
    }
}

} // namespace platform

BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,
                     LPDWORD returned, LPVOID)
{
    using platform::CAccelDevice;
    auto accel = std::dynamic_pointer_cast<CAccelDevice>(platform::kernel::FindObject(device));
    if (!accel) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if ((code != IOCTL_ACC_START && code != IOCTL_ACC_STOP) || (in == nullptr && inSize > 0) ||
        (out == nullptr && outSize > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    platform::CAccelState& state = platform::GetAccelState();
    std::lock_guard guard(state.lock);
    // Stopping discards unread readings; a second start without a stop keeps them.
    state.started = code == IOCTL_ACC_START;
    if (!state.started) {
        state.readings.clear();
    }
    // The output is optional: with room for a DWORD it gets 0 and the returned size is 4,
    // otherwise the returned size is 0.
    if (out != nullptr && outSize >= sizeof(DWORD)) {
        *static_cast<DWORD*>(out) = 0;
    }
    if (returned) {
        *returned = out != nullptr && outSize >= sizeof(DWORD) ? sizeof(DWORD) : 0;
    }
    return TRUE;
}
