// The settings file's cipher and its file routines.
//
// The settings file holds one text, enciphered with Blowfish (ECB) under the 8-byte settings key,
// in the layout the whole program family reads and writes:
//   bytes 0-7  the text's length L in bytes, a signed 64-bit number, least significant byte first
//   then       the first L rounded down to a multiple of 8 bytes of the text, enciphered
//   then       one block: the last L mod 8 bytes followed by zero bytes, enciphered (eight zero
//              bytes when L is a multiple of 8)
// so a file is 8 + L rounded down to a multiple of 8 + 8 bytes long.
//
// Writing never leaves a half-written settings file: the text goes to a new file beside it
// (the name with SETTINGS_NEW_FILE_SUFFIX), which takes the old file's place only when it is
// complete. Should the program stop between removing the old file and renaming the new one,
// the next read finds the complete new file and puts it in place.
#pragma once

#include "shell/Blowfish.h"

#include "platform/Types.h"

#include <memory>

constexpr int SETTINGS_KEY_SIZE = 8;
// The longest text a settings file holds; a length field beyond it marks a damaged file.
constexpr DWORD SETTINGS_TEXT_LIMIT = 1u << 20;
constexpr const WCHAR* SETTINGS_NEW_FILE_SUFFIX = u".new";

// Results of CSettingsCipher::EncryptToFile and CSettingsCipher::DecryptFromFile.
enum SettingsFileResult : int
{
    SETTINGS_FILE_DONE = 0,
    // The file cannot be opened for reading or the new file cannot be created; GetLastError
    // tells why (ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND: there is no settings file).
    SETTINGS_FILE_NOT_OPENED = 1,
    // Read: the length field does not fit the file (negative, beyond SETTINGS_TEXT_LIMIT, longer
    // than the blocks that follow, or missing) or the blocks could not all be read. The text is
    // then the decipherment of the whole blocks that could be read.
    SETTINGS_FILE_DAMAGED = 2,
    // Write: the new file could not be written whole or could not take the old one's place; the
    // old file is as it was. GetLastError tells why.
    SETTINGS_FILE_NOT_WRITTEN = 3,
};

// Fills the 8-byte key with the two numbers, one after the other, each least significant byte
// first; returns key.
BYTE* MakeSettingsKey(BYTE* key, DWORD first, DWORD second);
// The key length the cipher is set up with: SETTINGS_KEY_SIZE.
int GetSettingsKeyLength();

class CSettingsCipher
{
public:
    // key: GetSettingsKeyLength() bytes.
    explicit CSettingsCipher(const BYTE* key);
    ~CSettingsCipher();
    CSettingsCipher(const CSettingsCipher&) = delete;
    CSettingsCipher& operator=(const CSettingsCipher&) = delete;

    // Writes length bytes of plain (at most SETTINGS_TEXT_LIMIT) enciphered to the file at path,
    // replacing the file. Returns a SettingsFileResult: DONE, NOT_OPENED or NOT_WRITTEN.
    int EncryptToFile(const char* plain, DWORD length, LPCWSTR path) const;
    // True when the file at path holds exactly the bytes EncryptToFile would write for plain; false
    // when it holds others or cannot be opened (missing, or held by another program).
    bool FileHolds(const char* plain, DWORD length, LPCWSTR path) const;
    // Reads the file at path. DONE or DAMAGED: plain is a new buffer of length bytes followed by
    // a zero byte, so that it can be read as a zero-ended text. NOT_OPENED: plain is null and
    // length 0.
    int DecryptFromFile(LPCWSTR path, std::unique_ptr<char[]>& plain, DWORD& length) const;

private:
    std::unique_ptr<BlowfishContext> m_context;
};
