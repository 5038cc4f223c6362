// The service client's debug lines go to the debugger output.
#pragma once

#include <string>

void WriteServiceDebugLine(const std::u16string& line);
