// A screen for tests of the navigation manager: it writes what the manager does to it into a
// shared log ("A.args 5", "A.active 1", "A.release", "A.delete") and answers OnArgs as told.
#pragma once

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/MainWindow.h"
#include "ui/NavArg.h"
#include "ui/Screen.h"

#include <string>
#include <vector>

enum class EOnArgs
{
    Complete, // completes the transition at once
    Cancel,   // cancels it at once
    Wait,     // leaves it pending
};

class CLoggedPage : public CScreen
{
public:
    CLoggedPage(std::string name, std::vector<std::string>& log, EOnArgs onArgs = EOnArgs::Complete)
        : m_name(std::move(name)), m_log(log), m_onArgs(onArgs)
    {}
    ~CLoggedPage() override { m_log.push_back(m_name + ".delete"); }

    void OnArgs(CNavArg* argument) override
    {
        m_log.push_back(m_name + ".args " + (argument != nullptr ? std::to_string(argument->m_kind) : "-"));
        if (m_onArgs == EOnArgs::Complete) {
            GetScreenManager()->CompleteTransition();
        } else if (m_onArgs == EOnArgs::Cancel) {
            GetScreenManager()->CancelTransition();
        }
    }
    void OnActivate(bool active) override { m_log.push_back(m_name + ".active " + (active ? "1" : "0")); }
    void Release() override
    {
        m_log.push_back(m_name + ".release");
        CScreen::Release();
    }

    const std::string& GetName() const { return m_name; }
    void SetOnArgs(EOnArgs onArgs) { m_onArgs = onArgs; }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    EOnArgs m_onArgs;
};
