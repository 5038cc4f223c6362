/*
 * Keeps a download's bytes in m_data, dropping what stands before the start of a picture unless
 * the data already begin as PNG or BMP.
 */
#include "service/api/DownloadResult.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes searched for the start of the picture.
constexpr int kLeadBytes = 15;

bool StartsWith(const BYTE* bytes, int count, const char* signature, int length)
{
    return count >= length && std::memcmp(bytes, signature, static_cast<std::size_t>(length)) == 0;
}

bool IsWholePicture(const BYTE* bytes, int count)
{
    return StartsWith(bytes, count, "\x89PNG\r\n\x1A\n", 8) || StartsWith(bytes, count, "BM", 2);
}

} // namespace

void CDownloadResult::SetBytes(const BYTE* bytes, int count)
{
    m_data.clear();
    if (bytes == nullptr || count <= 0) {
        return;
    }
    int start = 0;
    // Without this test the search below would cut a PNG at the "G" of its own signature, at index
    // 3.
    if (!IsWholePicture(bytes, count)) {
        const int searched = std::min(count, kLeadBytes);
        // This value stays when the loop finds no start byte.
        start = searched;
        for (int i = 0; i < searched; ++i) {
            if (bytes[i] == 0xFF || bytes[i] == 'G') {
                start = i;
                break;
            }
        }
    }
    m_data.assign(bytes + start, bytes + count);
}
