#include "shell/SettingsCipher.h"

#include "platform/AtlFile.h"
#include "platform/CString.h"
#include "platform/Error.h"
#include "platform/File.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr DWORD LENGTH_FIELD_SIZE = 8;
constexpr DWORD BLOCK_SIZE = BLOWFISH_BLOCK_SIZE;

// The bytes of enciphered blocks that follow the length field for a text of length bytes: its
// whole blocks and the final block.
ULONGLONG GetBlockBytes(ULONGLONG length)
{
    return length / BLOCK_SIZE * BLOCK_SIZE + BLOCK_SIZE;
}

void StoreLength(LONGLONG length, BYTE* field)
{
    const auto bits = static_cast<ULONGLONG>(length);
    for (DWORD i = 0; i < LENGTH_FIELD_SIZE; ++i) {
        field[i] = static_cast<BYTE>(bits >> (8 * i));
    }
}

LONGLONG LoadLength(const BYTE* field)
{
    ULONGLONG bits = 0;
    for (DWORD i = 0; i < LENGTH_FIELD_SIZE; ++i) {
        bits |= static_cast<ULONGLONG>(field[i]) << (8 * i);
    }
    return static_cast<LONGLONG>(bits);
}

bool IsLengthInBounds(LONGLONG length, ULONGLONG blockBytes)
{
    return length >= 0 && length <= static_cast<LONGLONG>(SETTINGS_TEXT_LIMIT) &&
           GetBlockBytes(static_cast<ULONGLONG>(length)) <= blockBytes;
}

CString GetNewFilePath(LPCWSTR path)
{
    return CString(path) + SETTINGS_NEW_FILE_SUFFIX;
}

// Removes a file after a failure without losing the failure's error.
void DeleteKeepingError(LPCWSTR path)
{
    const DWORD error = GetLastError();
    DeleteFileW(path);
    SetLastError(error);
}

// True when the file is exactly as long as its length field says: a new file written whole.
bool IsCompleteSettingsFile(LPCWSTR path)
{
    CAtlFile file;
    ULONGLONG size = 0;
    BYTE field[LENGTH_FIELD_SIZE];
    if (FAILED(file.Create(path, GENERIC_READ, 0, OPEN_EXISTING)) || FAILED(file.GetSize(size)) ||
        size < LENGTH_FIELD_SIZE || FAILED(file.Read(field, LENGTH_FIELD_SIZE))) {
        return false;
    }
    const ULONGLONG blockBytes = size - LENGTH_FIELD_SIZE;
    const LONGLONG length = LoadLength(field);
    return IsLengthInBounds(length, blockBytes) &&
           GetBlockBytes(static_cast<ULONGLONG>(length)) == blockBytes;
}

// Opens the settings file for reading without sharing. When it is missing but a complete new
// file is there (a save stopped between removing the old file and renaming the new one), the
// new file is put in its place first.
bool OpenSettingsFile(CAtlFile& file, LPCWSTR path)
{
    const HRESULT opened = file.Create(path, GENERIC_READ, 0, OPEN_EXISTING);
    if (SUCCEEDED(opened)) {
        return true;
    }
    const CString newPath = GetNewFilePath(path);
    if (opened != HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || !IsCompleteSettingsFile(newPath) ||
        !MoveFileW(newPath, path)) {
        SetLastError(static_cast<DWORD>(opened) & 0xFFFFu);
        return false;
    }
    return SUCCEEDED(file.Create(path, GENERIC_READ, 0, OPEN_EXISTING));
}

// The whole file image: length field, whole blocks and the final block, enciphered.
std::vector<BYTE> BuildFileImage(const BlowfishContext* context, const char* plain, DWORD length)
{
    const DWORD wholeBytes = length / BLOCK_SIZE * BLOCK_SIZE;
    std::vector<BYTE> image(LENGTH_FIELD_SIZE + wholeBytes + BLOCK_SIZE, 0);
    StoreLength(length, image.data());
    BYTE* blocks = image.data() + LENGTH_FIELD_SIZE;
    if (length > 0) {
        std::memcpy(blocks, plain, length);
    }
    BlowfishEncrypt(context, blocks, blocks, wholeBytes + BLOCK_SIZE, BLOWFISH_ECB);
    return image;
}

// True when the file at path holds exactly the image. A file that cannot be opened (missing, or
// held by another program) does not.
bool HoldsImage(LPCWSTR path, const std::vector<BYTE>& image)
{
    CAtlFile file;
    ULONGLONG size = 0;
    if (FAILED(file.Create(path, GENERIC_READ, 0, OPEN_EXISTING)) || FAILED(file.GetSize(size)) ||
        size != image.size()) {
        return false;
    }
    std::vector<BYTE> held(image.size());
    DWORD got = 0;
    return SUCCEEDED(file.Read(held.data(), static_cast<DWORD>(held.size()), got)) && got == held.size() &&
           held == image;
}

bool WriteWhole(CAtlFile& file, const std::vector<BYTE>& image)
{
    DWORD written = 0;
    const auto size = static_cast<DWORD>(image.size());
    if (FAILED(file.Write(image.data(), size, &written)) || FAILED(file.Flush())) {
        return false;
    }
    if (written != size) {
        SetLastError(ERROR_WRITE_FAULT);
        return false;
    }
    return true;
}

} // namespace

BYTE* MakeSettingsKey(BYTE* key, DWORD first, DWORD second)
{
    const DWORD parts[2] = {first, second};
    for (int part = 0; part < 2; ++part) {
        for (int i = 0; i < 4; ++i) {
            key[part * 4 + i] = static_cast<BYTE>(parts[part] >> (8 * i));
        }
    }
    return key;
}

int GetSettingsKeyLength()
{
    return SETTINGS_KEY_SIZE;
}

CSettingsCipher::CSettingsCipher(const BYTE* key) : m_context(std::make_unique<BlowfishContext>())
{
    const DWORD zeroVector[2] = {0, 0};
    BlowfishSetKey(m_context.get(), key, GetSettingsKeyLength(), zeroVector);
}

CSettingsCipher::~CSettingsCipher() = default;

int CSettingsCipher::EncryptToFile(const char* plain, DWORD length, LPCWSTR path) const
{
    if (path == nullptr || (plain == nullptr && length > 0) || length > SETTINGS_TEXT_LIMIT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SETTINGS_FILE_NOT_WRITTEN;
    }
    const std::vector<BYTE> image = BuildFileImage(m_context.get(), plain, length);
    const CString newPath = GetNewFilePath(path);
    CAtlFile file;
    if (FAILED(file.Create(newPath, GENERIC_WRITE, 0, CREATE_ALWAYS))) {
        return SETTINGS_FILE_NOT_OPENED;
    }
    const bool written = WriteWhole(file, image);
    file.Close();
    if (!written) {
        DeleteKeepingError(newPath);
        return SETTINGS_FILE_NOT_WRITTEN;
    }
    if (!DeleteFileW(path) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        DeleteKeepingError(newPath);
        return SETTINGS_FILE_NOT_WRITTEN;
    }
    // From here on the new file is the only copy: when the rename fails it stays, and the next
    // read puts it in place.
    if (!MoveFileW(newPath, path)) {
        return SETTINGS_FILE_NOT_WRITTEN;
    }
    return SETTINGS_FILE_DONE;
}

bool CSettingsCipher::FileHolds(const char* plain, DWORD length, LPCWSTR path) const
{
    if (path == nullptr || (plain == nullptr && length > 0) || length > SETTINGS_TEXT_LIMIT) {
        return false;
    }
    return HoldsImage(path, BuildFileImage(m_context.get(), plain, length));
}

int CSettingsCipher::DecryptFromFile(LPCWSTR path, std::unique_ptr<char[]>& plain, DWORD& length) const
{
    plain.reset();
    length = 0;
    CAtlFile file;
    if (path == nullptr || !OpenSettingsFile(file, path)) {
        return SETTINGS_FILE_NOT_OPENED;
    }
    ULONGLONG size = 0;
    BYTE field[LENGTH_FIELD_SIZE] = {};
    const bool hasField = SUCCEEDED(file.GetSize(size)) && size >= LENGTH_FIELD_SIZE &&
                          SUCCEEDED(file.Read(field, LENGTH_FIELD_SIZE));
    const ULONGLONG blockBytes = hasField ? (size - LENGTH_FIELD_SIZE) / BLOCK_SIZE * BLOCK_SIZE : 0;
    const LONGLONG declared = LoadLength(field);
    const bool inBounds = hasField && IsLengthInBounds(declared, blockBytes);

    // A damaged file gives what its whole blocks hold, up to the limit.
    const auto wanted = static_cast<DWORD>(inBounds ? GetBlockBytes(static_cast<ULONGLONG>(declared))
                                                    : std::min<ULONGLONG>(blockBytes, SETTINGS_TEXT_LIMIT));
    std::vector<BYTE> enciphered(wanted, 0);
    // A read that comes up short tells how far it got; the blocks it did not reach are left out.
    DWORD got = 0;
    if (wanted > 0) {
        file.Read(enciphered.data(), wanted, got);
    }
    const DWORD deciphered = got / BLOCK_SIZE * BLOCK_SIZE;

    plain = std::make_unique<char[]>(wanted + 1);
    BlowfishDecrypt(m_context.get(), enciphered.data(), reinterpret_cast<BYTE*>(plain.get()), deciphered,
                    BLOWFISH_ECB);
    const bool whole = inBounds && got == wanted;
    if (whole) {
        length = static_cast<DWORD>(declared);
    } else {
        length = inBounds ? std::min(static_cast<DWORD>(declared), deciphered) : deciphered;
    }
    plain[length] = 0;
    return whole ? SETTINGS_FILE_DONE : SETTINGS_FILE_DAMAGED;
}
