// A container that keeps every command and focus change that reaches it, for tests of what
// controls send up the tree.
#pragma once

#include "ui/Container.h"

#include <cstdint>
#include <vector>

struct CCommand
{
    CControl* sender;
    int code;
    std::intptr_t a;
    std::intptr_t b;
    bool operator==(const CCommand&) const = default;
};

class CCommandSink : public CContainer
{
public:
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override
    {
        m_commands.push_back(CCommand{sender, code, a, b});
    }
    void SetFocus(bool focused) override { m_focus.push_back(focused); }

    std::vector<CCommand> m_commands;
    std::vector<bool> m_focus;
};
