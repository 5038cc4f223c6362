// COM initialisation with one use count for the whole process: the first user initialises COM
// on its thread (the multithreaded model, which every thread of the process then shares), the
// last one to leave uninitialises it. The count is safe to change from several threads.
#pragma once

#include "platform/Types.h"

HRESULT CoInitializeShared();
void CoUninitializeShared();
