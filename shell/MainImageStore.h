// The program's own image resource store ("MobileOrivoIr").
#pragma once

#include "shell/ImageResourceStore.h"
#include "shell/VirtualBase.h"

class CMainImageStore : public CImageResourceStore, public CVirtualBase
{};
