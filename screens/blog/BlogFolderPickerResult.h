// CBlogFolderPickerResult: what the blog folder picker hands back to the write screen: whether a
// folder was chosen, and which. The picker keeps it; the screen below copies it in its OnArgs.
#pragma once

#include "ui/NavArg.h"

#include "service/xml/BlogFolderRecord.h"

class CBlogFolderPickerResult : public CNavArg
{
public:
    static constexpr int kChosen = 0;
    static constexpr int kBack = 1; // nothing chosen

    void Clear() override
    {
        m_code = kChosen;
        m_folder.Clear();
    }

    int m_code = kChosen;
    CBlogFolderRecord m_folder;
};
