// The base of the application object and a second base of the other singletons: it gives them a
// virtual destructor and nothing else.
#pragma once

class CVirtualBase
{
public:
    virtual ~CVirtualBase() = default;
};
