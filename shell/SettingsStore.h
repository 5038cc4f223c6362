// CSettingsStore: the program's settings, text keys to text values, kept in memory and in the
// settings file "OvConfig" in the program folder.
//
// The file is shared with the sibling programs of the family, which read and write it the same
// way (SettingsCipher.h): the text "<OvConfig>" + "<key>value</key>" for every entry in order +
// "</OvConfig>", in the ANSI code page, with "&", "<" and ">" of values written as entities. The
// store is the parser of its own file.
//
// The file is read once, when the store is made. Every SetValue writes the whole map back,
// unless the file holds it already (the value set was there): then nothing is written. Save
// always writes. The calls that set several values (the defaults, the logout, the run flags) set
// them all first and then write the file once, so they reach the disk together.
// - No file: it is made new with the nine defaults (WriteDefaults); at the start, together with
//   the run flag (GetInstanceAndSetRunning).
// - A file that is there but cannot be opened now (a sibling holds it, it may not be read): it is
//   left alone. The store starts empty and writes nothing until it has read the file: every
//   Save first tries to read it again, and once it can, the values read are taken and the values
//   set since the start are put over them in the order they were set; until then Save returns
//   false. While the file is unread, SetAppRunning does not end the login, since it cannot know
//   whether another program of the family runs.
// - A damaged file (cut short, length field out of bounds, another key): what can be read is
//   parsed; the file is not made new, and the next SetValue rewrites it from the map.
//
// Keys are compared whole and case-sensitively. A key is in the map once, unless the file held
// it twice: then reads and writes reach the first entry and both are written back. Values come
// back trimmed of blanks at both ends after a restart; an empty value is not read back.
//
// Used on the UI thread only.
#pragma once

#include "service/xml/XmlParser.h"
#include "shell/SettingNames.h"
#include "shell/VirtualBase.h"

#include "platform/CString.h"
#include "platform/SimpleMap.h"

#include <string>

class CSettingsStore : public CXmlParser, public CVirtualBase
{
public:
    // The one store, made and loaded from its file on the first call; null when it cannot be
    // made.
    static CSettingsStore* GetInstance();
    // The start's GetInstance and SetAppRunning(runKey, 1) in one: the same store and the same
    // file, but a store made here on a device without the file writes the new file once, the
    // defaults with the run flag and the logout, instead of once for each.
    static CSettingsStore* GetInstanceAndSetRunning(const CString& runKey);
    // The program's store when there is one; never makes one.
    static CSettingsStore* FindInstance();
    // Deletes the store (at shutdown); the next GetInstance makes and loads a new one.
    static void DeleteInstance();

    ~CSettingsStore() override;

    // The value of the key; the empty text when the map has no such key. Never touches the file.
    CString GetValue(const CString& key) const;
    // Sets the value (a new key goes at the end, an existing one keeps its place), then saves.
    // Returns the previous value, the empty text for a new key. A failed save is not reported
    // here: the value stays in memory and goes to the file with the next save that works.
    CString SetValue(const CString& key, const CString& value);
    // The same with the replace flag of the family's settings calls: 0 keeps a key that is
    // there already (nothing is written then), anything else replaces it.
    CString SetValue(const CString& key, const CString& value, int replace);
    // Writes the whole map to the file, replacing it only once the new file is complete. False
    // when nothing was written: the file cannot be created or written whole, or it has not been
    // read yet and still cannot be.
    bool Save();

    // A member is logged in: "IsOrivo_Login" is "True" and "AuthorityKeyOrivo" is not empty.
    bool IsLoggedIn() const;
    // Non-zero: "IsOrivo_Login" becomes "True". 0 (the logout): "IsOrivo_Login" and then
    // "BillingPopupClose" become "False".
    void SetLoggedIn(int loggedIn);
    // Records whether a program of the family runs (runKey "RunMobileOrivo" for this one) and
    // ends the shared login when none of the three runs any more.
    void SetAppRunning(const CString& runKey, int running);

protected:
    void OnBeginDocument() override;
    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override;
    void OnCharacters(LPCSTR text, int length) override;
    void OnEndElement(LPCSTR name) override;
    void OnEndDocument() override;

private:
    // When the defaults of a new file are written: at once, or by the save that follows.
    enum class EDefaultsSave
    {
        Now,
        WithNextSave,
    };

    explicit CSettingsStore(EDefaultsSave defaultsSave);

    void Load(EDefaultsSave defaultsSave);
    void WriteDefaults(EDefaultsSave defaultsSave);
    // The setters' save: as Save, but a file that holds the map already is left as it is (true),
    // so that setting values to what they were costs no new file and no sync.
    bool SaveChanges();
    bool WriteMap(bool evenIfHeld);

    // Sets the first entry of the key, or appends one; returns the previous value. Writes
    // nothing: the caller saves.
    CString PutValue(const CString& key, const CString& value);
    // The logout's two values, "IsOrivo_Login" and then "BillingPopupClose" "False"; not saved.
    void PutLoggedOut();
    // Reads the file into the map, replacing it. A SettingsFileResult; missing tells whether a
    // file that could not be opened is not there at all.
    int ReadSettingsFile(bool& missing);
    // Reads the file that could not be read at the start, keeping the values set since over
    // the values read. False when it still cannot be read.
    bool ReadFileBeforeWriting();
    // The map as the file's text in the ANSI code page.
    bool BuildFileText(std::string& text) const;

    static CSettingsStore* s_instance; // owned: made by GetInstance, deleted by DeleteInstance

    CSimpleMap<CString, CString> m_map;
    CString m_currentElement;
    CString m_filePath;
    bool m_fileRead = false; // the file was read, or found missing and so made new
};
