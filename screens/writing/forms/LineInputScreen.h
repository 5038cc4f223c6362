// CLineInputScreen: the simpler twin of the text input screen: a ruled page with a title bar and
// an edit field of fixed size (426 x 300, or one line) placed directly on the screen. It neither
// grows with the text nor reacts to the input panel. It hands back the same CInputResult. With the
// frequent-address option the picker is handed the field's text up to its first "@" (the whole
// text when there is none), and the address picked there replaces the field's text. The option
// row (the secret caption or the frequent-address button) reaches into the field and is added
// after it, so that it lies above the field and takes its own taps.
#pragma once

#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputFormScreen.h"

#include "ui/EditField.h"

class CLineInputScreen : public CTypedScreen<CInputFormScreen, SLineInputOpening>
{
public:
    explicit CLineInputScreen(const SLineInputOpening& opening);
    ~CLineInputScreen() override;

    bool OnCreate() override;
    // The container's release, then every control made here is deleted.
    void Release() override;

    // The field's limit in characters.
    void SetMaxLength(int count) { m_lineField.SetMaxChars(count); }

    CEditField& GetLineField() { return m_lineField; }

protected:
    // Opened or shown again (after the frequent-address picker): the title bar and the options.
    void OnOpening(const SLineInputOpening& opening) override;
    void OnShownAgain() override;
    // True sets the field up (once), shows it and gives it the focus.
    void OnActivated(bool active) override;
    void HandBackInput(CInputResult result) override;
    void SetUpPage() override;

private:
    CEditField m_lineField;
};
