#include "shell/SettingsStore.h"

#include "shell/ProgramFolder.h"
#include "shell/SettingsCipher.h"

#include "platform/CodePage.h"
#include "platform/DeviceConfig.h"
#include "platform/Error.h"

#include <memory>
#include <new>

namespace {

constexpr const WCHAR* FILE_NAME = u"\\OvConfig";
constexpr const WCHAR* ROOT_ELEMENT = u"OvConfig";

constexpr const WCHAR* TRUE_TEXT = u"True";
constexpr const WCHAR* FALSE_TEXT = u"False";

constexpr const WCHAR* KEY_AUTHORITY = kSettingAuthorityKey;
constexpr const WCHAR* KEY_LOGGED_IN = kSettingLoggedIn;
constexpr const WCHAR* KEY_BILLING_POPUP_CLOSE = kSettingBillingPopupClosed;
constexpr const WCHAR* RUN_KEYS[] = {kSettingRunMobileOrivo, kSettingRunPiloContact, kSettingRunSnapTool};

struct DefaultSetting
{
    const WCHAR* key;
    const WCHAR* value;
};

// What a new settings file holds, in this order.
constexpr DefaultSetting DEFAULT_SETTINGS[] = {
    {kSettingSaveId, TRUE_TEXT},
    {kSettingAutoLogin, FALSE_TEXT},
    {kSettingAutoLoginPilo, FALSE_TEXT},
    {kSettingOrivoNetworkPass, FALSE_TEXT},
    {kSettingSnapNetworkPass, FALSE_TEXT},
    {kSettingContactNetworkPass, FALSE_TEXT},
    {kSettingContactIeumLogin, FALSE_TEXT},
    {kSettingContactPiloonLogin, FALSE_TEXT},
    {KEY_BILLING_POPUP_CLOSE, FALSE_TEXT},
};

// The settings key is a setting of the device, so that it is the one the sibling programs use.
std::unique_ptr<CSettingsCipher> MakeCipher()
{
    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    BYTE key[SETTINGS_KEY_SIZE];
    MakeSettingsKey(key, config.GetSettingsKeyPart(0), config.GetSettingsKeyPart(1));
    return std::make_unique<CSettingsCipher>(key);
}

bool IsMissingFileError(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

CString EscapeValue(const CString& value)
{
    CString escaped;
    for (int i = 0; i < value.GetLength(); ++i) {
        const WCHAR character = value[i];
        if (character == u'&') {
            escaped += u"&amp;";
        } else if (character == u'<') {
            escaped += u"&lt;";
        } else if (character == u'>') {
            escaped += u"&gt;";
        } else {
            escaped += character;
        }
    }
    return escaped;
}

// Another program counts as running unless its flag is "False" or missing.
bool IsRunFlagSet(const CString& flag)
{
    return !flag.IsEmpty() && flag != FALSE_TEXT;
}

} // namespace

CSettingsStore* CSettingsStore::s_instance = nullptr;

CSettingsStore* CSettingsStore::GetInstance()
{
    if (s_instance == nullptr) {
        s_instance = new (std::nothrow) CSettingsStore(EDefaultsSave::Now);
    }
    return s_instance;
}

CSettingsStore* CSettingsStore::GetInstanceAndSetRunning(const CString& runKey)
{
    if (s_instance == nullptr) {
        s_instance = new (std::nothrow) CSettingsStore(EDefaultsSave::WithNextSave);
    }
    if (s_instance != nullptr) {
        s_instance->SetAppRunning(runKey, 1);
    }
    return s_instance;
}

CSettingsStore* CSettingsStore::FindInstance()
{
    return s_instance;
}

void CSettingsStore::DeleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

CSettingsStore::CSettingsStore(EDefaultsSave defaultsSave)
{
    // A program path too long for MAX_PATH leaves no path: the store then works in memory only
    // rather than writing to a wrong file.
    WCHAR folder[MAX_PATH];
    if (GetProgramFolder(folder, MAX_PATH)) {
        m_filePath = CString(folder) + FILE_NAME;
    }
    Load(defaultsSave);
}

CSettingsStore::~CSettingsStore() = default;

CString CSettingsStore::GetValue(const CString& key) const
{
    return m_map.Lookup(key);
}

CString CSettingsStore::SetValue(const CString& key, const CString& value)
{
    CString previous = PutValue(key, value);
    SaveChanges();
    return previous;
}

CString CSettingsStore::SetValue(const CString& key, const CString& value, int replace)
{
    if (replace == 0 && m_map.FindKey(key) >= 0) {
        return GetValue(key);
    }
    return SetValue(key, value);
}

bool CSettingsStore::Save()
{
    return WriteMap(true);
}

bool CSettingsStore::SaveChanges()
{
    return WriteMap(false);
}

bool CSettingsStore::WriteMap(bool evenIfHeld)
{
    if (m_filePath.IsEmpty() || (!m_fileRead && !ReadFileBeforeWriting())) {
        return false;
    }
    std::string text;
    if (!BuildFileText(text)) {
        return false;
    }
    const std::unique_ptr<CSettingsCipher> cipher = MakeCipher();
    const auto length = static_cast<DWORD>(text.size());
    if (!evenIfHeld && cipher->FileHolds(text.data(), length, m_filePath)) {
        return true;
    }
    return cipher->EncryptToFile(text.data(), length, m_filePath) == SETTINGS_FILE_DONE;
}

bool CSettingsStore::IsLoggedIn() const
{
    return GetValue(KEY_LOGGED_IN) == TRUE_TEXT && !GetValue(KEY_AUTHORITY).IsEmpty();
}

void CSettingsStore::SetLoggedIn(int loggedIn)
{
    if (loggedIn != 0) {
        SetValue(KEY_LOGGED_IN, TRUE_TEXT);
        return;
    }
    PutLoggedOut();
    SaveChanges();
}

void CSettingsStore::SetAppRunning(const CString& runKey, int running)
{
    PutValue(runKey, FALSE_TEXT);
    // The other programs' flags are known only from the file: one that could not be read at the
    // start is tried again now.
    if (!m_fileRead) {
        ReadFileBeforeWriting();
    }
    // The flags are read after this program's own was cleared: the member stays logged in only
    // for another program that still runs. While the file is unread the other programs' flags
    // are not known, and the login is left as it is.
    bool anyRunning = false;
    for (const WCHAR* key : RUN_KEYS) {
        anyRunning = anyRunning || IsRunFlagSet(GetValue(key));
    }
    if (!anyRunning && m_fileRead) {
        PutLoggedOut();
    }
    if (running != 0) {
        PutValue(runKey, TRUE_TEXT);
    }
    SaveChanges();
}

void CSettingsStore::OnBeginDocument()
{}

void CSettingsStore::OnStartElement(LPCSTR name, const XmlAttribute* /*attributes*/, int /*count*/)
{
    m_currentElement = CString(name);
}

void CSettingsStore::OnCharacters(LPCSTR text, int /*length*/)
{
    m_map.Add(m_currentElement, CString(text));
}

void CSettingsStore::OnEndElement(LPCSTR /*name*/)
{}

void CSettingsStore::OnEndDocument()
{}

void CSettingsStore::Load(EDefaultsSave defaultsSave)
{
    if (m_filePath.IsEmpty()) {
        m_fileRead = true;
        WriteDefaults(defaultsSave);
        return;
    }
    bool missing = false;
    if (ReadSettingsFile(missing) != SETTINGS_FILE_NOT_OPENED) {
        m_fileRead = true;
    } else if (missing) {
        m_fileRead = true;
        WriteDefaults(defaultsSave);
    }
}

void CSettingsStore::WriteDefaults(EDefaultsSave defaultsSave)
{
    // One save writes all nine: a run that stops before it leaves no file, which the next start
    // makes new again.
    for (const DefaultSetting& setting : DEFAULT_SETTINGS) {
        PutValue(setting.key, setting.value);
    }
    if (defaultsSave == EDefaultsSave::Now) {
        Save();
    }
}

CString CSettingsStore::PutValue(const CString& key, const CString& value)
{
    const int index = m_map.FindKey(key);
    if (index < 0) {
        m_map.Add(key, value);
        return CString();
    }
    CString previous = m_map.GetValueAt(index);
    m_map.GetValueAt(index) = value;
    return previous;
}

void CSettingsStore::PutLoggedOut()
{
    PutValue(KEY_LOGGED_IN, FALSE_TEXT);
    PutValue(KEY_BILLING_POPUP_CLOSE, FALSE_TEXT);
}

int CSettingsStore::ReadSettingsFile(bool& missing)
{
    std::unique_ptr<char[]> plain;
    DWORD length = 0;
    const int result = MakeCipher()->DecryptFromFile(m_filePath, plain, length);
    missing = result == SETTINGS_FILE_NOT_OPENED && IsMissingFileError(GetLastError());
    if (result == SETTINGS_FILE_NOT_OPENED) {
        return result;
    }
    m_map.RemoveAll();
    m_currentElement.Empty();
    // Whatever was read before a parse error stays.
    if (SetInput(plain.get())) {
        Parse();
    }
    SetInput("");
    return result;
}

bool CSettingsStore::ReadFileBeforeWriting()
{
    const CSimpleMap<CString, CString> setSinceStart = m_map;
    bool missing = false;
    // A file that has gone since leaves nothing to keep.
    if (ReadSettingsFile(missing) == SETTINGS_FILE_NOT_OPENED && !missing) {
        return false;
    }
    m_fileRead = true;
    for (int i = 0; i < setSinceStart.GetSize(); ++i) {
        PutValue(setSinceStart.GetKeyAt(i), setSinceStart.GetValueAt(i));
    }
    return true;
}

bool CSettingsStore::BuildFileText(std::string& text) const
{
    CString document = CString(u"<") + ROOT_ELEMENT + u">";
    for (int i = 0; i < m_map.GetSize(); ++i) {
        const CString& key = m_map.GetKeyAt(i);
        document += u"<" + key + u">" + EscapeValue(m_map.GetValueAt(i)) + u"</" + key + u">";
    }
    document += CString(u"</") + ROOT_ELEMENT + u">";

    const int size =
        WideCharToMultiByte(CP_ACP, 0, document, document.GetLength(), nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return false;
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    return WideCharToMultiByte(CP_ACP, 0, document, document.GetLength(), text.data(), size, nullptr,
                               nullptr) == size;
}
