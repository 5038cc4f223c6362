// Bytes collected piece by piece on the heap, as the BMP writer appends headers and rows.
#pragma once

#include "ui/UiObject.h"

#include "platform/Types.h"

#include <memory>

class CAppendBuffer : public CUiObject
{
public:
    CAppendBuffer() = default;
    CAppendBuffer(const CAppendBuffer&) = delete;
    CAppendBuffer& operator=(const CAppendBuffer&) = delete;

    // Appends n bytes: a new block of the old count + n takes the old bytes and then the new ones.
    // False, with the buffer unchanged, for a negative n, missing bytes, or a block that cannot
    // be had.
    bool Append(const BYTE* bytes, int n);

    const BYTE* GetBytes() const { return m_bytes.get(); }
    int GetCount() const { return m_count; }

private:
    std::unique_ptr<BYTE[]> m_bytes;
    int m_count = 0;
};
