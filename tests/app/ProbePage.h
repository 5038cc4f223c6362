// A page that records what the main window and the navigation manager tell it.
#pragma once

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/MainWindow.h"
#include "ui/Page.h"

#include <vector>

class CProbePage : public CPage
{
public:
    // The choice is fixed at construction. With STAYS_PENDING, OnArgs leaves the transition open
    // until the test calls CompleteTransition itself.
    enum ECompletion
    {
        COMPLETES,    // completes its transition in OnArgs
        STAYS_PENDING // the test completes it
    };

    explicit CProbePage(ECompletion completion = COMPLETES) : m_completion(completion) {}
    ~CProbePage() override { ++s_deleted; }

    // The call is counted before the transition completes, so m_args already includes it during
    // anything CompleteTransition sets off.
    void OnArgs(CNavArg* /*argument*/) override
    {
        ++m_args;
        if (m_completion == COMPLETES) {
            GetScreenManager()->CompleteTransition();
        }
    }
    void Release() override
    {
        ++s_released;
        CPage::Release();
    }
    // Stores a copy of the point, so the record stays valid after the caller's POINT is gone.
    int OnPenDown(const POINT* point) override
    {
        m_penDowns.push_back(*point);
        return 1;
    }
    void OnWindowActivate(WPARAM wParam) override { m_activations.push_back(wParam); }
    void OnInputPanelShown() override { ++m_panelShown; }
    void OnInputPanelHidden() override { ++m_panelHidden; }
    void OnTimer(UINT id) override { m_timers.push_back(id); }
    void OnClick() override { ++m_clicks; }

    // The counts are static and carry over between tests in one process, so a test that compares
    // them starts by calling this.
    static void ResetCounts()
    {
        s_deleted = 0;
        s_released = 0;
    }

    const ECompletion m_completion;
    int m_args = 0;
    std::vector<POINT> m_penDowns;
    std::vector<WPARAM> m_activations;
    int m_panelShown = 0;
    int m_panelHidden = 0;
    std::vector<UINT> m_timers;
    int m_clicks = 0;

    // Static because the destructor raises it: a member would vanish along with the page being
    // counted.
    static inline int s_deleted = 0;
    static inline int s_released = 0;
};
