/*
 * Keeps a member's key and value pairs in memory and moves them to and from one small file.
 * SetMember picks the file, Load fills the entries through ParseEntries, Mark changes them in
 * memory alone, and Save writes them through JoinEntries. SetMember leaves the entries as they
 * are, so Load has to follow it before they belong to the new member.
 */
#include "screens/home/news/SeenStateFile.h"

#include "shell/LaunchText.h"

#include "platform/File.h"
#include "platform/WholeFile.h"

#include <memory>

namespace {

constexpr const char16_t* kFolder = u"\\Windows";

} // namespace

void CSeenStateFile::SetMember(const CString& memberId, const WCHAR* suffix)
{
    // Emptied first, so that an id that fails the check does not leave the previous member's path
    // in use.
    m_path.Empty();
    if (IsLaunchId(memberId)) {
        m_path = CString(kFolder) + u"\\" + memberId + suffix;
    }
}

void CSeenStateFile::Load()
{
    m_entries.RemoveAll();
    if (m_path.IsEmpty()) {
        return;
    }
    char* bytes = nullptr;
    const unsigned length = ReadWholeFile(&bytes, m_path);
    if (length == 0) {
        return;
    }
    const std::unique_ptr<char[]> owned(bytes);
    CString text;
    for (unsigned at = 0; at + 1 < length; at += 2) {
        // Without the unsigned casts a byte above 0x7F could turn negative and spoil the
        // character; 0x00 followed by 0xAC gives 0xAC00.
        const auto low = static_cast<unsigned char>(bytes[at]);
        const auto high = static_cast<unsigned char>(bytes[at + 1]);
        const auto character = static_cast<WCHAR>(low | (high << 8));
        if (character == 0) {
            break;
        }
        text += character;
    }
    ParseEntries(text, m_entries);
}

bool CSeenStateFile::Save() const
{
    if (m_path.IsEmpty()) {
        return false;
    }
    // The phone's "\Windows" folder; a device that lacks it gets it.
    CreateDirectoryW(kFolder, nullptr);
    const CString text = JoinEntries(m_entries);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.GetLength()) * 2);
    for (char16_t character : text.Str()) {
        bytes.push_back(static_cast<char>(character & 0xFF));
        bytes.push_back(static_cast<char>(character >> 8));
    }
    return WriteWholeFile(bytes.data(), static_cast<unsigned>(bytes.size()), m_path);
}

void CSeenStateFile::Mark(const CString& key, const CString& value)
{
    if (!m_entries.SetAt(key, value)) {
        m_entries.Add(key, value);
    }
}

void CSeenStateFile::ParseEntries(const CString& text, CSimpleMap<CString, CString>& entries)
{
    int start = 0;
    for (int end = text.Find(u';', start); end >= 0; end = text.Find(u';', start)) {
        const CString piece = text.Mid(start, end - start);
        const int colon = piece.Find(u':');
        // The first colon splits, so a value may hold colons itself: "12:09:30;" gives key "12"
        // and value "09:30".
        if (colon < 0) {
            entries.Add(CString(), piece);
        } else {
            entries.Add(piece.Left(colon), piece.Mid(colon + 1));
        }
        start = end + 1;
    }
}

CString CSeenStateFile::JoinEntries(const CSimpleMap<CString, CString>& entries)
{
    CString text;
    for (int i = 0; i < entries.GetSize(); ++i) {
        text += entries.GetKeyAt(i);
        text += u':';
        text += entries.GetValueAt(i);
        text += u';';
    }
    return text;
}
