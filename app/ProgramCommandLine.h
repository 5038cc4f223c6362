// The program's command line: what the process was started with (a notification line or a deep
// link), later replaced by each line another program hands over. UI thread only.
#pragma once

#include "platform/CString.h"

CString& GetProgramCommandLine();
