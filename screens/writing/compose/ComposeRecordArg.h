// A composer page as it travels between the composer screens: the content record of its text
// area (CComposeTextArea::WriteRecord). The view screen opens the write-mode screen with one, and
// the write-mode screen goes back with one of the edited page when the member confirms. The
// receiver recognises it with dynamic_cast and copies the bytes at once.
#pragma once

#include "ui/NavArg.h"

#include "platform/Types.h"

#include <vector>

class CComposeRecordArg : public CNavArg
{
public:
    CComposeRecordArg() = default;
    ~CComposeRecordArg() override = default;

    void Clear() override { m_record.clear(); }

    std::vector<BYTE> m_record;
};
