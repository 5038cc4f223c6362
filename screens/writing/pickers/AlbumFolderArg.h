// CAlbumFolderArg: the folder of the phone a phone album picker opens on (a path without a
// trailing "\"); an empty folder keeps the picker's own.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CAlbumFolderArg : public CNavArg
{
public:
    CAlbumFolderArg() = default;
    ~CAlbumFolderArg() override = default;

    void Clear() override { m_folder.Empty(); }

    CString m_folder;
};
