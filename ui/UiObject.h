// The root of the toolkit's classes (controls, images, requests, databases): a virtual destructor
// and one reserved operation.
#pragma once

class CUiObject
{
public:
    virtual ~CUiObject() = default;
    // Reserved by the toolkit: no class gives it a meaning.
    virtual int Reserved() { return 0; }
};
