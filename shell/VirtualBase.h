// CVirtualBase: the second base of the shell's singletons. Its only operation is the virtual
// destructor, so that the shell can delete each singleton through it at shutdown.
#pragma once

class CVirtualBase
{
public:
    CVirtualBase() = default;
    CVirtualBase(const CVirtualBase&) = default;
    CVirtualBase& operator=(const CVirtualBase&) = default;
    virtual ~CVirtualBase() = default;
};
