// Reading and writing a file in one piece: the one whole-file write of the program.
#pragma once

#include "platform/Types.h"

// The file's size, with *out a new buffer (free it with delete[]) holding the whole file and one
// more zero byte. 0, with *out untouched and nothing allocated, when the file cannot be opened,
// is empty, or cannot be read whole.
unsigned ReadWholeFile(char** out, LPCWSTR path);

// Replaces the file with the data; true when the new file took the old one's place. The data
// goes to a new file first (path + ".new"); the old file then steps aside (path + ".old") and is
// deleted only once the new one is in its place. A failure at any step leaves the old file as it
// was and no new file behind.
bool WriteWholeFile(const void* data, unsigned length, LPCWSTR path);
