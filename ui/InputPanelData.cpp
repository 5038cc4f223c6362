/*
 * Reads and writes the panel's data byte through SHSipInfo, filling a SIPINFO that points at a
 * one-byte buffer.
 */
#include "ui/InputPanelData.h"

#include "platform/Shell.h"
#include "platform/Sip.h"

namespace {

bool ReadSipInfo(SIPINFO* info, BYTE* data)
{
    info->cbSize = sizeof(SIPINFO);
    info->dwImDataSize = 1;
    info->pvImData = data;
    return SHSipInfo(SPI_GETSIPINFO, 0, info, 0) != FALSE;
}

} // namespace

int GetSipImData()
{
    SIPINFO info{};
    BYTE data = 0;
    return ReadSipInfo(&info, &data) ? data : -1;
}

bool SetSipImData(int data)
{
    SIPINFO info{};
    BYTE current = 0;
    if (!ReadSipInfo(&info, &current)) {
        return false;
    }
    BYTE written = static_cast<BYTE>(data);
    // The other fields stay as just read, so the write hands them back with only the data byte
    // replaced.
    info.pvImData = &written;
    return SHSipInfo(SPI_SETSIPINFO, 0, &info, 0) != FALSE;
}
