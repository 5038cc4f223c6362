#pragma once

#include "platform/Types.h"
#include "ui/ScreenHost.h"
