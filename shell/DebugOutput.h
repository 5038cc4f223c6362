// Diagnostics for the developer: text sent to the debugger output, never shown to the user.
#pragma once

#include "platform/Types.h"

// Writes the text to the debugger output.
void WriteDebugOutput(const WCHAR* text);

// Tests watch the diagnostics through a listener, called with each text before it is written.
// Null removes the listener.
using DebugOutputListener = void (*)(const WCHAR* text);
void SetDebugOutputListener(DebugOutputListener listener);
