// The exception the ATL templates raise when they fail (out of memory, an invalid argument).
#pragma once

#include "platform/Types.h"

class CAtlException
{
public:
    explicit CAtlException(HRESULT result = E_FAIL) : m_hr(result) {}
    operator HRESULT() const { return m_hr; }

    HRESULT m_hr;
};

[[noreturn]] inline void AtlThrow(HRESULT result)
{
    throw CAtlException(result);
}
