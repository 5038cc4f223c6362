/*
 * Holds the registry as a tree of keys in memory and mirrors it in one text file of the device
 * folder. Each operation on keys or values locks, loads the tree if the device root has changed,
 * walks from the hive down by folded names and, after a change, writes the whole file anew. Open
 * handles map to paths rather than to tree nodes, so they outlive a reload. The private helpers
 * take no lock themselves and count on the caller holding it.
 */
#include "core/RegistryStore.h"

#include "core/HostFile.h"
#include "platform/DeviceRoot.h"
#include "platform/Error.h"
#include "platform/Registry.h"
#include "platform/Utf8.h"
#include "platform/WideString.h"

#include <cstdio>
#include <sstream>

namespace platform {

namespace {

// The file: one line per key, naming it from its hive down, followed by a line per value:
//   key "HKEY_CURRENT_USER" "Software" "Samsung" "Phone"
//   value "HSDPAWarningSkip" 4 01000000
// Names are UTF-8 in quotes ('"' and '\' escaped, control bytes as \xHH); data is hexadecimal.
constexpr const char* kStoreName = "registry";

// Ties a predefined key value to the name under which its tree is stored.
struct CHive
{
    HKEY key;
    const char16_t* name;
};

const CHive kHives[] = {
    {HKEY_CLASSES_ROOT, u"HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, u"HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE"},
};

// Folds one UTF-16 unit at a time, so the length stays the same. The result serves as map key,
// while the spelling given is kept in the name field for the file.
std::u16string Fold(std::u16string_view text)
{
    std::u16string folded(text);
    for (char16_t& character : folded) {
        character = towlower16(character);
    }
    return folded;
}

// Empty parts are dropped: "\A\\B\" gives "A" and "B", and an empty text gives no names, which
// stands for the key itself.
std::vector<std::u16string> SplitKeyNames(const std::u16string& subKey)
{
    std::vector<std::u16string> names;
    std::size_t start = 0;
    while (start <= subKey.size()) {
        std::size_t end = subKey.find(u'\\', start);
        if (end == std::u16string::npos) {
            end = subKey.size();
        }
        if (end > start) {
            names.push_back(subKey.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

// Writes the leading space as well, so names can be appended one after another.
void AppendQuoted(std::string& out, std::u16string_view text)
{
    out += " \"";
    for (const char byte : utf8::FromWideLossy(text)) {
        // Unsigned, because a UTF-8 byte from 0x80 up may be negative as a char and would then
        // pass for a control byte.
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += byte;
        } else if (code < 0x20) {
            // A line feed in a name becomes \x0A, which keeps each entry on its one line in the
            // file.
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", code);
            out += escaped;
        } else {
            out += byte;
        }
    }
    out += '"';
}

void SkipSpaces(std::string_view& line)
{
    while (!line.empty() && line.front() == ' ') {
        line.remove_prefix(1);
    }
}

// Gives -1 for a character that is no hexadecimal digit; both cases of letters are read.
int HexDigit(char character)
{
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    return -1;
}

// Takes one quoted name off the front of line and leaves the rest there for the next read. False
// when no quote opens, the closing quote is missing, an \x escape has bad digits or the bytes do
// not convert.
bool ReadQuoted(std::string_view& line, std::u16string& text)
{
    SkipSpaces(line);
    if (line.empty() || line.front() != '"') {
        return false;
    }
    line.remove_prefix(1);
    std::string bytes;
    while (!line.empty() && line.front() != '"') {
        char byte = line.front();
        line.remove_prefix(1);
        // With \x0A the view stands at "x0A" here, so the digits are at 1 and 2 and three
        // characters are dropped. A backslash in a name was written doubled, so "\\x41" takes the
        // other branch and stays a backslash followed by x41.
        if (byte == '\\' && !line.empty() && line.front() == 'x' && line.size() >= 3) {
            const int high = HexDigit(line[1]);
            const int low = HexDigit(line[2]);
            if (high < 0 || low < 0) {
                return false;
            }
            byte = static_cast<char>(high * 16 + low);
            line.remove_prefix(3);
        } else if (byte == '\\' && !line.empty()) {
            byte = line.front();
            line.remove_prefix(1);
        }
        bytes += byte;
    }
    // The text ran out before a closing quote.
    if (line.empty()) {
        return false;
    }
    line.remove_prefix(1);
    return utf8::ToWide(bytes, text);
}

// "01000000" gives the bytes 01 00 00 00. An empty rest is a valid value without data; an odd
// count of digits is refused.
bool ReadHexBytes(std::string_view line, std::vector<BYTE>& data)
{
    SkipSpaces(line);
    if (line.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < line.size(); i += 2) {
        const int high = HexDigit(line[i]);
        const int low = HexDigit(line[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        data.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return true;
}

} // namespace

CRegistryStore& CRegistryStore::Get()
{
    // Not deleted, so the store still works while static objects are destroyed at exit.
    static auto* store = new CRegistryStore;
    return *store;
}

// Must come before FindKey in each operation: a change of root frees the whole tree, and with it
// every key pointer taken earlier. Handles are kept, and their paths are then looked up in the new
// tree.
void CRegistryStore::LoadForCurrentRoot()
{
    const std::string root = GetDeviceRoot();
    if (root == m_root) {
        return;
    }
    // Noted before the file is read, so a missing file means an empty registry and is not tried
    // again at each call.
    m_root = root;
    m_hives.clear();
    std::string content;
    if (host::ReadWholeFile(GetDeviceFilePath(kStoreName), content)) {
        ReadFile(content);
    }
}

void CRegistryStore::ReadFile(const std::string& content)
{
    std::istringstream lines(content);
    std::string text;
    // The key that value lines belong to; null until a key line gives a name, and value lines are
    // skipped while it is null.
    CKey* current = nullptr;
    while (std::getline(lines, text)) {
        std::string_view line(text);
        if (line.starts_with("key")) {
            line.remove_prefix(3);
            std::vector<std::u16string> names;
            std::u16string name;
            // Ends at the end of the line or at the first name that does not read; the names
            // before it still count.
            while (ReadQuoted(line, name)) {
                names.push_back(name);
            }
            current = names.empty() ? nullptr : &FindOrMakeHive(names.front());
            // Missing keys on the way are made, so a child's line may stand before its parent's.
            for (std::size_t i = 1; current != nullptr && i < names.size(); ++i) {
                std::unique_ptr<CKey>& child = current->children[Fold(names[i])];
                if (!child) {
                    child = std::make_unique<CKey>();
                    child->name = names[i];
                }
                current = child.get();
            }
        } else if (line.starts_with("value") && current != nullptr) {
            line.remove_prefix(5);
            CValue value;
            unsigned type = 0;
            int consumed = 0;
            if (!ReadQuoted(line, value.name)) {
                continue;
            }
            const std::string rest(line);
            // For " 4 01000000" the type is 4 and consumed is 2, leaving " 01000000" for the data.
            // %n does not add to the result, hence the comparison with 1.
            if (std::sscanf(rest.c_str(), " %u%n", &type, &consumed) != 1 ||
                !ReadHexBytes(std::string_view(rest).substr(static_cast<std::size_t>(consumed)),
                              value.data)) {
                continue;
            }
            value.type = type;
            // A later line for the same folded name replaces the earlier one.
            current->values[Fold(value.name)] = std::move(value);
        }
    }
}

// Writes the key's line, its values and then its children by recursion; above holds the keys from
// the hive down to the parent. A key without values still gets its line, or it would be lost at
// the next load.
void CRegistryStore::WriteKey(const CKey& key, const std::vector<const CKey*>& above, std::string& out) const
{
    out += "key";
    for (const CKey* outer : above) {
        AppendQuoted(out, outer->name);
    }
    AppendQuoted(out, key.name);
    out += '\n';
    for (const auto& [folded, value] : key.values) {
        out += "value";
        AppendQuoted(out, value.name);
        char type[16];
        // The space after the type keeps the decimal number apart from the hexadecimal digits that
        // follow.
        std::snprintf(type, sizeof(type), " %u ", static_cast<unsigned>(value.type));
        out += type;
        for (const BYTE byte : value.data) {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%02X", byte);
            out += hex;
        }
        out += '\n';
    }
    std::vector<const CKey*> path = above;
    path.push_back(&key);
    for (const auto& [folded, child] : key.children) {
        WriteKey(*child, path, out);
    }
}

// Reads the tree without locking, so the caller must hold m_lock.
bool CRegistryStore::Save() const
{
    std::string content;
    for (const auto& [folded, hive] : m_hives) {
        WriteKey(*hive, {}, content);
    }
    return host::ReplaceFile(GetDeviceFilePath(kStoreName), content);
}

// An existing hive keeps the spelling it was first made with.
CRegistryStore::CKey& CRegistryStore::FindOrMakeHive(const std::u16string& name)
{
    std::unique_ptr<CKey>& hive = m_hives[Fold(name)];
    if (!hive) {
        hive = std::make_unique<CKey>();
        hive->name = name;
    }
    return *hive;
}

// Expects names already folded, as FindKeyPath and OpenKey produce them. Null when a key on the
// path is gone or was not in the file of the current root.
CRegistryStore::CKey* CRegistryStore::FindKey(const KeyPath& path)
{
    if (path.empty()) {
        return nullptr;
    }
    auto hive = m_hives.find(path.front());
    CKey* key = hive != m_hives.end() ? hive->second.get() : nullptr;
    if (key == nullptr) {
        // A hive is always there, if empty.
        for (const CHive& known : kHives) {
            if (Fold(known.name) == path.front()) {
                key = &FindOrMakeHive(known.name);
            }
        }
    }
    for (std::size_t i = 1; key != nullptr && i < path.size(); ++i) {
        auto child = key->children.find(path[i]);
        key = child != key->children.end() ? child->second.get() : nullptr;
    }
    return key;
}

// Predefined keys are compared with a constant table, so that part needs no lock; handles from
// OpenKey are looked up under it. The path is copied out because the entry may be erased once the
// lock is released.
bool CRegistryStore::FindKeyPath(HKEY key, KeyPath& path)
{
    for (const CHive& hive : kHives) {
        if (key == hive.key) {
            path = {Fold(hive.name)};
            return true;
        }
    }
    std::lock_guard guard(m_lock);
    auto found = m_handles.find(reinterpret_cast<std::uintptr_t>(key));
    if (found == m_handles.end()) {
        return false;
    }
    path = found->second;
    return true;
}

LONG CRegistryStore::OpenKey(const KeyPath& path, const std::u16string& subKey, bool create, HKEY& result,
                             bool& created)
{
    std::lock_guard guard(m_lock);
    LoadForCurrentRoot();
    CKey* key = FindKey(path);
    if (key == nullptr) {
        return ERROR_KEY_DELETED;
    }
    KeyPath opened = path;
    created = false;
    // From HKEY_CURRENT_USER, "Software\Phone" walks two levels and leaves three folded names in
    // opened. An empty subkey skips the loop and gives another handle to the same key.
    for (const std::u16string& name : SplitKeyNames(subKey)) {
        std::u16string folded = Fold(name);
        auto child = key->children.find(folded);
        if (child == key->children.end()) {
            if (!create) {
                return ERROR_FILE_NOT_FOUND;
            }
            auto made = std::make_unique<CKey>();
            made->name = name;
            child = key->children.emplace(folded, std::move(made)).first;
            // Set when any key on the way had to be made, not just the last one.
            created = true;
        }
        key = child->second.get();
        opened.push_back(std::move(folded));
    }
    // Saved before a handle is given out, so a failed write returns no handle.
    if (created && !Save()) {
        return ERROR_CANTWRITE;
    }
    // The counter moves up by 4 each time (0x2000, 0x2004, ...), so a closed handle's value does
    // not come to mean another key. Opening one key twice gives two handles, each closed by
    // itself.
    const std::uintptr_t handle = m_nextHandle;
    m_nextHandle += 4;
    m_handles.emplace(handle, std::move(opened));
    result = reinterpret_cast<HKEY>(handle);
    return ERROR_SUCCESS;
}

LONG CRegistryStore::CloseKey(HKEY key)
{
    // Predefined keys have no entry in m_handles; closing one succeeds and changes nothing.
    for (const CHive& hive : kHives) {
        if (key == hive.key) {
            return ERROR_SUCCESS;
        }
    }
    std::lock_guard guard(m_lock);
    return m_handles.erase(reinterpret_cast<std::uintptr_t>(key)) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG CRegistryStore::SetValue(const KeyPath& path, const std::u16string& name, DWORD type, const BYTE* data,
                              DWORD size)
{
    std::lock_guard guard(m_lock);
    LoadForCurrentRoot();
    CKey* key = FindKey(path);
    if (key == nullptr) {
        return ERROR_KEY_DELETED;
    }
    const std::u16string folded = Fold(name);
    // Has to be asked before operator[] below, which adds an empty value when there is none.
    const bool isNew = !key->values.contains(folded);
    CValue& value = key->values[folded];
    std::vector<BYTE> bytes(data, data + size);
    // Setting what is already there skips the rewriting of the file. A name that differs in case
    // alone does count as a change, so the new spelling is saved.
    if (!isNew && value.type == type && value.data == bytes && value.name == name) {
        return ERROR_SUCCESS;
    }
    value.name = name;
    value.type = type;
    value.data = std::move(bytes);
    return Save() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LONG CRegistryStore::QueryValue(const KeyPath& path, const std::u16string& name, DWORD& type,
                                std::vector<BYTE>& data)
{
    std::lock_guard guard(m_lock);
    LoadForCurrentRoot();
    CKey* key = FindKey(path);
    if (key == nullptr) {
        return ERROR_KEY_DELETED;
    }
    auto found = key->values.find(Fold(name));
    if (found == key->values.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    type = found->second.type;
    // Copied while the lock is held, so the caller's bytes do not depend on later changes to the
    // tree.
    data = found->second.data;
    return ERROR_SUCCESS;
}

LONG CRegistryStore::DeleteValue(const KeyPath& path, const std::u16string& name)
{
    std::lock_guard guard(m_lock);
    LoadForCurrentRoot();
    CKey* key = FindKey(path);
    if (key == nullptr) {
        return ERROR_KEY_DELETED;
    }
    // Nothing was removed, so the file needs no rewriting.
    if (key->values.erase(Fold(name)) == 0) {
        return ERROR_FILE_NOT_FOUND;
    }
    return Save() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

} // namespace platform
