// The imaging factory: the class behind CLSID_ImagingFactory in the device's COM class table.
#pragma once

#include "platform/Imaging.h"

namespace platform {

// Makes a factory and answers the interface asked for (IImagingFactory or IUnknown).
HRESULT CreateImagingFactory(REFIID iid, void** object);

} // namespace platform
