// CFolderEntry: the base of the folder records a folder list's rows carry (diary folders, album
// folders, blog folders, blog menus). A tapped row hands its owner its record as
// a CFolderEntry; the owner reads it with ReadFolderChoice as the kind it expects, so a record of
// another kind is never read as the one wanted.
#pragma once

#include "ui/UiObject.h"

class CFolderEntry : public CUiObject
{
public:
    CFolderEntry() = default;
    CFolderEntry(const CFolderEntry&) = default;
    CFolderEntry& operator=(const CFolderEntry&) = default;
    ~CFolderEntry() override = default;
};

// The record as the kind wanted, or null when it is a record of another kind.
template <typename TEntry>
const TEntry* ReadFolderChoice(const CFolderEntry& entry)
{
    return dynamic_cast<const TEntry*>(&entry);
}
