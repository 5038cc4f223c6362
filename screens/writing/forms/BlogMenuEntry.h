// CBlogMenuEntry: one menu of a blog as a folder list row shows it and hands it over.
#pragma once

#include "screens/writing/forms/FolderEntry.h"

#include "platform/CString.h"

class CBlogMenuEntry : public CFolderEntry
{
public:
    CBlogMenuEntry() = default;
    CBlogMenuEntry(int number, const CString& name, int requireType, int totalView)
        : m_number(number), m_name(name), m_requireType(requireType), m_totalView(totalView)
    {}

    int m_number = 0;
    CString m_name;
    int m_requireType = 0;
    int m_totalView = 0;
};
