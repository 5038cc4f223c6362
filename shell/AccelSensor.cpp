/*
 * Drives the motion sensor through one device handle: opening sends the start code, readings are
 * pulled in batches, and the stop code leaves the handle open. INVALID_HANDLE_VALUE marks the
 * closed state, which stopping and reading test before they touch the device.
 */
#include "shell/AccelSensor.h"

#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/StreamDevice.h"

CAccelSensor::~CAccelSensor()
{
    if (m_device != INVALID_HANDLE_VALUE) {
        CloseHandle(m_device);
    }
}

bool CAccelSensor::Open()
{
    // The handle is opened with share mode 0, so an earlier one still held could block the new
    // open, and overwriting it would leak it.
    if (m_device != INVALID_HANDLE_VALUE) {
        CloseHandle(m_device);
        m_device = INVALID_HANDLE_VALUE;
    }
    m_device = CreateFileW(u"ACC1:", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (m_device == INVALID_HANDLE_VALUE) {
        return false;
    }
    SendCode(kStartCode);
    return true;
}

bool CAccelSensor::Stop()
{
    return m_device != INVALID_HANDLE_VALUE && SendCode(kStopCode);
}

bool CAccelSensor::ReadLatest(ACCELREADING* reading)
{
    if (m_device == INVALID_HANDLE_VALUE || reading == nullptr) {
        return false;
    }
    bool any = false;
    ACCELREADING readings[8] = {};
    DWORD read = 0;
    // A full batch of 8 may leave more waiting, so it reads again; a shorter one ends the loop. Of
    // 3 readings the newest is at index 3 - 1 = 2.
    while (ReadFile(m_device, readings, sizeof(readings), &read, nullptr) && read >= sizeof(ACCELREADING)) {
        *reading = readings[read / sizeof(ACCELREADING) - 1];
        any = true;
        if (read < sizeof(readings)) {
            break;
        }
    }
    return any;
}

bool CAccelSensor::SendCode(DWORD code)
{
    DWORD in = 0;
    DWORD out = 0;
    DWORD returned = 0;
    return DeviceIoControl(m_device, code, &in, sizeof(in), &out, sizeof(out), &returned, nullptr) != FALSE;
}

CAccelSensor* GetAccelSensor()
{
    static CAccelSensor sensor;
    return &sensor;
}
