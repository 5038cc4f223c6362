// The display's mode and the work area: the device is a 480 x 800 portrait screen whose top 52
// pixels are the status bar, so the work area is (0, 52, 480, 800). Only the portrait
// orientation is available.
#pragma once

#include "platform/Types.h"

#define SPI_GETWORKAREA 0x0030

#define DM_DISPLAYORIENTATION 0x00800000L
#define DMDO_0 0
#define DMDO_90 1
#define DMDO_180 2
#define DMDO_270 4

#define DISP_CHANGE_SUCCESSFUL 0
#define DISP_CHANGE_BADMODE (-2)
#define DISP_CHANGE_BADPARAM (-5)

#define CCHDEVICENAME 32
#define CCHFORMNAME 32

// The display part of the device mode; the program fills dmSize, dmFields and the fields that
// dmFields names.
struct DEVMODEW
{
    WCHAR dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;
    short dmPaperWidth;
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    WCHAR dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmDisplayOrientation;
};
using LPDEVMODEW = DEVMODEW*;

LONG ChangeDisplaySettingsEx(LPCWSTR deviceName, LPDEVMODEW mode, HWND window, DWORD flags, LPVOID param);
// SPI_GETWORKAREA (a RECT), SPI_GETSIPINFO and SPI_SETSIPINFO (a SIPINFO).
BOOL SystemParametersInfoW(UINT action, UINT param, PVOID info, UINT winIni);
