// CServiceBlockArg: handed back to the service-blocked screen by the captcha screen when a wrong
// answer brings a new block: the error answer's code and the address of its captcha image.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CServiceBlockArg : public CNavArg
{
public:
    CServiceBlockArg() { CServiceBlockArg::Clear(); }
    ~CServiceBlockArg() override = default;

    void Clear() override
    {
        m_blockCode.Empty();
        m_imagePath.Empty();
    }

    CString m_blockCode;
    CString m_imagePath;
};
