// A page handed to the composer's text area arrives as a content record that any screen may have
// made, so any bytes may arrive. The area must refuse what it cannot hold without drawing for
// long, and a page it took must write back to bytes that read again to the same page.
#include "ui/compose/ComposeTextArea.h"

#include "platform/Bitmap.h"
#include "platform/Dc.h"

#include "FuzzRequire.h"
#include <climits>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using fuzz::Require;

namespace {

// The write-mode screen's page.
std::unique_ptr<CComposeTextArea> MakeArea()
{
    auto area = std::make_unique<CComposeTextArea>();
    area->m_lineLimit = 10;
    area->m_spaceBase = 66;
    area->m_glyphHeight = 39;
    area->m_leftMargin = 20;
    area->m_lineHeight = 44;
    area->m_topMargin = 2;
    area->Create(11, 0, 0, 425, 440);
    return area;
}

std::vector<BYTE> WriteOf(const CComposeTextArea& area)
{
    std::vector<BYTE> bytes(static_cast<std::size_t>(area.GetRecordSize()));
    area.WriteRecord(bytes.data());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > INT_MAX) {
        return 0;
    }
    const std::vector<BYTE> bytes(data, data + size); // exactly size bytes, for ASan to guard
    const std::unique_ptr<CComposeTextArea> area = MakeArea();
    if (!area->ReadRecord(bytes.data(), static_cast<int>(size))) {
        Require(area->GetGlyphCount() == 0 && area->GetStickerCount() == 0);
        return 0;
    }
    const std::vector<BYTE> written = WriteOf(*area);
    const std::unique_ptr<CComposeTextArea> again = MakeArea();
    Require(again->ReadRecord(written.data(), static_cast<int>(written.size())));
    Require(WriteOf(*again) == written);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, 425, 440);
    const HBITMAP previous = dc.SelectBitmap(bitmap);
    const RECT clip{0, 0, 425, 440};
    again->Paint(&dc, &clip, 0, 0);
    dc.SelectBitmap(previous);
    return 0;
}
