/*
 * Gives the page operations empty bodies, so a page overrides only those it needs.
 */
#include "ui/Page.h"

void CPage::OnArgs(CNavArg* /*argument*/)
{}

void CPage::OnActivate(bool /*active*/)
{}

void CPage::OnInputPanelHidden()
{}

void CPage::OnInputPanelShown()
{}

void CPage::OnWindowActivate(WPARAM /*wParam*/)
{}

void CPage::OnKeyDown(UINT /*key*/)
{}
