/*
 * Appends each reported text, and on destruction clears the listener only if it is still this one.
 */
#include "app/ShownTextLog.h"

CShownTextLog::CShownTextLog()
{
    SetShownTextListener(this);
}

CShownTextLog::~CShownTextLog()
{
    if (GetShownTextListener() == this) {
        SetShownTextListener(nullptr);
    }
}

void CShownTextLog::OnTextShown(const CString& text)
{
    m_texts.push_back(text.Str());
}
