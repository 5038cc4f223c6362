// CFolderEntry: the base of the folder records a folder list's rows carry (diary folders, album
// folders, blog folders, blog menus). A tapped row hands its owner the address of its record as
// a CFolderEntry; the owner reads it with ReadFolderChoice as the kind it expects, so a record of
// another kind is never read as the one wanted.
#pragma once

#include "ui/UiObject.h"

#include <cstdint>

class CFolderEntry : public CUiObject
{
public:
    CFolderEntry() = default;
    CFolderEntry(const CFolderEntry&) = default;
    CFolderEntry& operator=(const CFolderEntry&) = default;
    ~CFolderEntry() override = default;
};

// The record of the kind wanted behind a folder list's report value, or null when the value is
// none or a record of another kind.
template <typename TEntry>
const TEntry* ReadFolderChoice(std::intptr_t value)
{
    return dynamic_cast<const TEntry*>(reinterpret_cast<const CFolderEntry*>(value));
}
