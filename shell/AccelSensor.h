// CAccelSensor: the phone's motion sensor, the stream device "ACC1:". The photo slideshow starts
// it when built and stops it when destroyed; turning the display with the phone is the
// device's business.
#pragma once

#include "platform/Types.h"

struct ACCELREADING;

class CAccelSensor
{
public:
    static constexpr DWORD kStartCode = 0x80122EE4;
    static constexpr DWORD kStopCode = 0x80122EE8;

    CAccelSensor() = default;
    // Closes an open device.
    virtual ~CAccelSensor();
    CAccelSensor(const CAccelSensor&) = delete;
    CAccelSensor& operator=(const CAccelSensor&) = delete;

    // Opens the device (a device opened earlier is closed first) and starts it; false when there
    // is no device or it is taken.
    bool Open();
    // Stops an open device; false when none is open. The device stays open.
    bool Stop();
    // The latest of the readings that arrived since the last read; false when none did (or no
    // device is open).
    bool ReadLatest(ACCELREADING* reading);
    HANDLE GetHandle() const { return m_device; }

private:
    bool SendCode(DWORD code);

    HANDLE m_device = INVALID_HANDLE_VALUE; // owned
};

// The program's one sensor, made on first use and kept while the program runs.
CAccelSensor* GetAccelSensor();
