/*
 * Collects a request body as an ordered list of memory and file pieces and keeps a running byte
 * total beside it. Each append tests the new total before it touches the list, so a refused piece
 * leaves both as they were.
 */
#include "service/http/HttpBodyParts.h"

#include "platform/AtlFile.h"
#include "platform/CodePage.h"

bool CHttpBodyParts::AppendBytes(const BYTE* bytes, int count)
{
    if (bytes == nullptr || !HasRoomFor(count)) {
        return false;
    }
    // Neighbouring bytes share one memory part, but a file at the back forces a new one: text,
    // file, text gives three parts in that order.
    if (m_parts.empty() || m_parts.back().IsFile()) {
        m_parts.emplace_back();
    }
    std::vector<BYTE>& held = m_parts.back().bytes;
    held.insert(held.end(), bytes, bytes + count);
    m_length += count;
    return true;
}

bool CHttpBodyParts::AppendAnsi(const CString& text)
{
    // Converting a length of 0 would give 0 and look like a failure below.
    if (text.IsEmpty()) {
        return true;
    }
    const int length = text.GetLength();
    const int needed = WideCharToMultiByte(CP_ACP, 0, text.GetString(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return false;
    }
    std::vector<char> bytes(static_cast<std::size_t>(needed));
    const int written =
        WideCharToMultiByte(CP_ACP, 0, text.GetString(), length, bytes.data(), needed, nullptr, nullptr);
    return written > 0 && AppendBytes(reinterpret_cast<const BYTE*>(bytes.data()), written);
}

bool CHttpBodyParts::AppendFile(const WCHAR* path, int length)
{
    if (path == nullptr || path[0] == 0 || length <= 0 || !HasRoomFor(length)) {
        return false;
    }
    HttpBodyPart part;
    part.path = path;
    part.fileLength = length;
    m_parts.push_back(std::move(part));
    m_length += length;
    return true;
}

void CHttpBodyParts::RemoveAll()
{
    m_parts.clear();
    m_length = 0;
}

int GetReadableFileLength(const WCHAR* path)
{
    CAtlFile file;
    if (path == nullptr ||
        FAILED(file.Create(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL))) {
        return 0;
    }
    ULONGLONG size = 0;
    // Compared in 64 bits before the narrowing: 0x80000000 bytes give 0, not a negative int.
    if (FAILED(file.GetSize(size)) || size > static_cast<ULONGLONG>(CHttpBodyParts::kMaxLength)) {
        return 0;
    }
    return static_cast<int>(size);
}
