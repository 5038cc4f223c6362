// CPhotoPathArg: the path of a photo on the phone, handed to the photo decoration screen when it
// opens (the photo to decorate) and handed back by it (the decorated picture it saved).
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CPhotoPathArg : public CNavArg
{
public:
    CPhotoPathArg() = default;
    explicit CPhotoPathArg(CString path) : m_path(std::move(path)) {}
    ~CPhotoPathArg() override = default;

    void Clear() override { m_path.Empty(); }

    CString m_path;
};
