// CPictureArg: a decoded picture handed to a screen that shows it (the full-screen photo viewer).
// The opener keeps the picture; the opened screen copies what it shows during OnArgs.
#pragma once

#include "ui/Image.h"
#include "ui/NavArg.h"

class CPictureArg : public CNavArg
{
public:
    CPictureArg() = default;
    explicit CPictureArg(CImage* picture) : m_picture(picture) {}
    ~CPictureArg() override = default;

    void Clear() override { m_picture = nullptr; }

    CImage* m_picture = nullptr; // not owned: the opener's picture
};
