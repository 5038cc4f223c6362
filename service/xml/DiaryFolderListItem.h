// CDiaryFolderListItem: One diary folder; newicon and secret_folder are flags.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CDiaryFolderListItem : public CApiRecord
{
public:
    void Clear() override
    {
        folder_no.Empty();
        folder_nm.Empty();
        newicon = 0;
        secret_folder = 0;
        folder_bopen = 0;
    }

    CString folder_no;
    CString folder_nm;
    int newicon = 0;
    int secret_folder = 0;
    int folder_bopen = 0;
};
