// CShownTextLog: the texts of the message boxes shown since it was last emptied, oldest first, as
// the script runner's dump lines list them. Installed as the toolkit's shown-text listener
// (ui/ShownTextListener.h) for its lifetime. UI thread only.
#pragma once

#include "ui/ShownTextListener.h"

#include <string>
#include <vector>

class CShownTextLog : public IShownTextListener
{
public:
    CShownTextLog();
    ~CShownTextLog() override;

    void OnTextShown(const CString& text) override;

    const std::vector<std::u16string>& GetTexts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

private:
    std::vector<std::u16string> m_texts;
};
