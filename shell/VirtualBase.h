// The common base of the application object and the shell's singletons: they are deleted
// through it at shutdown.
#pragma once

class CVirtualBase
{
public:
    virtual ~CVirtualBase() = default;
};
