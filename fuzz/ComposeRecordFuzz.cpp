// A content record is read from a block another screen hands over, so any bytes may arrive. The
// reader must stay within them, and whatever it takes must write back to a record no longer than
// the bytes it came from that reads again to the same bytes.
#include "ui/compose/ComposeRecord.h"

#include "FuzzRequire.h"
#include <climits>

#include <cstddef>
#include <cstdint>
#include <vector>

using fuzz::Require;

namespace {

std::vector<BYTE> WriteOf(const CComposeRecord& record)
{
    std::vector<BYTE> bytes(static_cast<std::size_t>(record.GetRecordSize()));
    record.WriteRecord(bytes.data());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > INT_MAX) {
        return 0;
    }
    const std::vector<BYTE> bytes(data, data + size); // exactly size bytes, for ASan to guard
    CComposeRecord record;
    if (!record.ReadRecord(bytes.data(), static_cast<int>(size))) {
        Require(record.GetRecordSize() == CComposeRecord::HEADER_SIZE);
        return 0;
    }
    Require(record.m_cursor >= 0 && record.m_cursor <= record.m_glyphs.GetSize());
    const std::vector<BYTE> written = WriteOf(record);
    Require(written.size() <= size);

    CComposeRecord again;
    Require(again.ReadRecord(written.data(), static_cast<int>(written.size())));
    Require(WriteOf(again) == written);
    return 0;
}
