// CDownloadResult: the bytes a download fetched (a picture, the captcha picture).
#pragma once

#include "platform/Types.h"
#include "service/xml/ApiRecord.h"

#include <vector>

class CDownloadResult : public CApiRecord
{
public:
    void Clear() override { m_data.clear(); }

    // Keeps the picture in the bytes. PNG and BMP data are kept whole. Other data start at the
    // first byte among the first 15 that is 0xFF (JPEG) or "G" (GIF); bytes before it are
    // dropped, and when none of the first 15 is either, the first 15 (of a shorter body: all of
    // it) are dropped. Null keeps nothing.
    void SetBytes(const BYTE* bytes, int count);

    const BYTE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    int GetLength() const { return static_cast<int>(m_data.size()); }

private:
    std::vector<BYTE> m_data;
};
