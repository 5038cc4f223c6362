// A screen for tests of list rows and picture cells: it owns the controls a test puts on it, keeps
// every command its children send, and opens on the test window's navigation manager.
#pragma once

#include "ui/harness/CommandSink.h"
#include "ui/harness/LoggedPage.h"

#include "ui/ControlList.h"

#include <string>
#include <vector>

class CRowsPage : public CLoggedPage
{
public:
    explicit CRowsPage(std::vector<std::string>& log) : CLoggedPage("rows", log) {}
    ~CRowsPage() override { m_controls.DeleteAll(); }

    void Release() override
    {
        CLoggedPage::Release();
        m_controls.DeleteAll();
    }
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override
    {
        m_commands.push_back(CCommand{sender, code, a, b});
    }

    // Keeps the control (owned from here) and shows it on the page.
    template <typename T>
    T* Put(T* control)
    {
        m_controls.Append(control);
        AddChild(control);
        return control;
    }

    CControlList m_controls; // owned
    std::vector<CCommand> m_commands;
};
