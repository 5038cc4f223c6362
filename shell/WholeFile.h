// Reading and writing a file in one piece.
#pragma once

#include "platform/Types.h"

// The file's size, with *out a new buffer (free it with delete[]) holding the whole file and one
// more zero byte. 0, with *out untouched and nothing allocated, when the file cannot be opened,
// is empty, or cannot be read whole.
unsigned ReadWholeFile(char** out, LPCWSTR path);

// Replaces the file with the data. A failure is not reported, but it never leaves a part of the
// data behind: the data goes to a new file first, which then takes the old one's place, so a
// failed write keeps the old file as it was.
void WriteWholeFile(const void* data, unsigned length, LPCWSTR path);
