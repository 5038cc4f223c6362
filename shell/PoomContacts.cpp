/*
 * Turns the program's contact data into Pocket Outlook property lists and writes them to a new or
 * an existing contact. Add and update both log on first, build their list with the helpers here,
 * write and save the item, and only then deal with the picture, which needs the contact's object
 * id. The picture goes through a temporary file into a stream property of the contact. The
 * application object is shared by all these steps, so the picture methods rely on a logon made by
 * their caller. Close gives everything back, and a later add or update logs on again.
 */
#include "shell/PoomContacts.h"

#include "platform/AtlFile.h"
#include "platform/File.h"
#include "platform/Handle.h"
#include "ui/Image.h"
#include "ui/SharedCom.h"

#include <deque>
#include <vector>

namespace {

// The Pocket Outlook properties the program writes.
constexpr CEPROPID kNameProperties[] = {0x0080001F, 0x0084001F, 0x0082001F};
// The position in the data's list picks the property: the fourth number goes to 0x009B001F and the
// fifth to 0x009A001F. Sorting the ids would move numbers to other fields.
constexpr CEPROPID kPhoneProperties[CPoomContacts::kMaxPhoneNumbers] = {0x0096001F, 0x0097001F, 0x0099001F,
                                                                        0x009B001F, 0x009A001F};
constexpr CEPROPID kEmailProperties[CPoomContacts::kMaxEmails] = {0x0090001F, 0x0091001F, 0x0092001F};
constexpr CEPROPID kHomePageProperty = 0x00A7001F;
constexpr CEPROPID kBirthdayProperty = 0x00F00040;
constexpr CEPROPID kText0093Property = 0x0093001F;
constexpr CEPROPID kSimFlagProperty = 0x01020013;
constexpr CEPROPID kGroupsProperty = 0x101D001F;
constexpr CEPROPID kPictureProperty = 0x00FF0064;
// The further texts: the second goes into two properties.
constexpr CEPROPID kExtraTextProperty0 = 0x101F001F;
constexpr CEPROPID kExtraTextProperties1[] = {0x00C1001F, 0x10C0001F};
constexpr CEPROPID kExtraTextProperties2to4[] = {0x008A001F, 0x008B001F, 0x008C001F};

// The picture passes through this file on its way into the contact.
constexpr const WCHAR* kPictureFile = u"/temp.jpg";

// A property list whose texts live as long as the list.
class CPropertyList
{
public:
    void AddText(CEPROPID id, const CString& text)
    {
        // The value keeps a bare pointer into the stored text. A deque does not move its elements
        // when it grows at the end, so earlier pointers stay good.
        m_texts.push_back(text);
        CEPROPVAL value{};
        value.propid = id;
        value.val.lpwstr = const_cast<LPWSTR>(m_texts.back().GetString());
        Add(value);
    }
    void AddTime(CEPROPID id, const FILETIME& time)
    {
        CEPROPVAL value{};
        value.propid = id;
        value.val.filetime = time;
        Add(value);
    }
    void AddNumber(CEPROPID id, ULONG number)
    {
        CEPROPVAL value{};
        value.propid = id;
        value.val.ulVal = number;
        Add(value);
    }
    HRESULT WriteTo(IItem* item)
    {
        return item->SetProps(0, static_cast<WORD>(m_values.size()), m_values.data());
    }

private:
    void Add(const CEPROPVAL& value)
    {
        // Values past the limit are dropped without an error. The fullest list made here is a new
        // contact's: 3 name, 5 number, 3 e-mail, home page, birthday, 6 for the further texts,
        // 0x0093001F, flag and groups, 22 of 25. Count again when adding properties.
        if (m_values.size() < CPoomContacts::kMaxProperties) {
            m_values.push_back(value);
        }
    }

    std::deque<CString> m_texts;
    std::vector<CEPROPVAL> m_values;
};

CString CleanNumber(const CString& number)
{
    CString cleaned = number;
    // Hyphens go first so that blanks behind a leading one are trimmed too: " - 12" becomes "12".
    cleaned.Remove(u'-');
    cleaned.Trim();
    return cleaned;
}

CString TextAt(const CSimpleArray<CString>& texts, int index)
{
    return index < texts.GetSize() ? texts[index] : CString();
}

void AddNameProperties(CPropertyList& list, const CString& name)
{
    // An empty name adds none of the three properties, so an update with no name leaves the
    // contact's name as it is.
    if (!name.IsEmpty()) {
        list.AddText(kNameProperties[0], name);
        list.AddText(kNameProperties[1], CString());
        list.AddText(kNameProperties[2], name);
    }
}

// The further texts; with all set, every one is written, even when empty.
void AddExtraTexts(CPropertyList& list, const CContactData& data, bool all)
{
    const CString* texts = data.m_extraTexts;
    if (all || !texts[0].IsEmpty()) {
        list.AddText(kExtraTextProperty0, texts[0]);
    }
    if (all || !texts[1].IsEmpty()) {
        for (CEPROPID id : kExtraTextProperties1) {
            list.AddText(id, texts[1]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (all || !texts[i + 2].IsEmpty()) {
            // The first two texts are handled above, so text i + 2 pairs with property i: the last
            // text, 4, goes to 0x008C001F.
            list.AddText(kExtraTextProperties2to4[i], texts[i + 2]);
        }
    }
}

CPropertyList MakeNewContactList(CContactData& data)
{
    CPropertyList list;
    AddNameProperties(list, data.m_name);
    for (int i = 0; i < data.m_phoneNumbers.GetSize() && i < CPoomContacts::kMaxPhoneNumbers; ++i) {
        // The cleaned number is also put back into the caller's data. Numbers past the fifth are
        // neither cleaned nor written.
        data.m_phoneNumbers[i].m_number = CleanNumber(data.m_phoneNumbers[i].m_number);
        list.AddText(kPhoneProperties[i], data.m_phoneNumbers[i].m_number);
    }
    for (int i = 0; i < data.m_emails.GetSize() && i < CPoomContacts::kMaxEmails; ++i) {
        list.AddText(kEmailProperties[i], data.m_emails[i]);
    }
    if (!data.m_homePage.IsEmpty()) {
        list.AddText(kHomePageProperty, data.m_homePage);
    }
    if (data.m_birthday.IsSet()) {
        list.AddTime(kBirthdayProperty, data.m_birthday.GetFileTime());
    }
    AddExtraTexts(list, data, false);
    if (!data.m_text0093.IsEmpty()) {
        list.AddText(kText0093Property, data.m_text0093);
    }
    list.AddNumber(kSimFlagProperty, data.m_toSim == 1 ? 1 : 0);
    if (data.m_groups.GetSize() > 0) {
        CString groups;
        data.JoinGroups(groups);
        list.AddText(kGroupsProperty, groups);
    }
    return list;
}

CPropertyList MakeUpdateList(const CContactData& data)
{
    CPropertyList list;
    AddNameProperties(list, data.m_name);
    // All five properties are written, those past the end of the data as empty text: with two
    // numbers, the last three are emptied. The numbers go in as they stand, without the cleaning a
    // new contact gets.
    for (int i = 0; i < CPoomContacts::kMaxPhoneNumbers; ++i) {
        list.AddText(kPhoneProperties[i],
                     i < data.m_phoneNumbers.GetSize() ? data.m_phoneNumbers[i].m_number : CString());
    }
    // The addresses go in as a set: with one address the other two properties are written empty,
    // and with none all three are left out of the list.
    if (data.m_emails.GetSize() > 0) {
        for (int i = 0; i < CPoomContacts::kMaxEmails; ++i) {
            list.AddText(kEmailProperties[i], TextAt(data.m_emails, i));
        }
    }
    list.AddText(kHomePageProperty, data.m_homePage);
    if (data.m_birthday.IsSet()) {
        list.AddTime(kBirthdayProperty, data.m_birthday.GetFileTime());
    }
    AddExtraTexts(list, data, true);
    CString groups;
    data.JoinGroups(groups);
    list.AddText(kGroupsProperty, groups);
    list.AddNumber(kSimFlagProperty, data.m_toSim == 1 ? 1 : 0);
    return list;
}

CComPtr<IItem> QueryItem(IUnknown* object)
{
    // Stays null when the object is null or lacks the interface, so callers test the result alone.
    CComPtr<IItem> item;
    if (object != nullptr) {
        object->QueryInterface(IID_IItem, reinterpret_cast<void**>(&item));
    }
    return item;
}

} // namespace

bool CPoomContacts::Logon()
{
    if (m_loggedOn) {
        return true;
    }
    // Each stage is kept once it is reached, so a retry after a failed logon neither starts COM
    // again nor makes a second application object.
    if (!m_comStarted) {
        m_comStarted = SUCCEEDED(CoInitializeShared());
    }
    if (!m_application &&
        FAILED(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IPOutlookApp2,
                                reinterpret_cast<void**>(&m_application)))) {
        return false;
    }
    if (FAILED(m_application->Logon(static_cast<LONG>(reinterpret_cast<LONG_PTR>(m_logonWindow))))) {
        return false;
    }
    m_loggedOn = true;
    // The pointer must be empty before its address is handed out, or an interface it still held
    // would leak.
    m_contactsFolder.Release();
    m_application->GetDefaultFolder(olFolderContacts, &m_contactsFolder);
    return true;
}

int CPoomContacts::AddContact(CContactData& data)
{
    if (!Logon()) {
        return 0;
    }
    CComPtr<IUnknown> created;
    if (FAILED(m_application->CreateItem(olContactItem, &created))) {
        return 0;
    }
    CComPtr<IItem> item = QueryItem(created);
    if (!item) {
        return 0;
    }
    CPropertyList list = MakeNewContactList(data);
    if (FAILED(list.WriteTo(item)) || FAILED(item->Save())) {
        return 0;
    }
    // The id is read after Save, when the contact is in the store, and StorePicture looks the
    // contact up by it.
    LONG objectId = 0;
    item->get_Oid(&objectId);
    data.m_objectId = objectId;
    // The contact is already saved here, so a picture that fails does not change the returned id.
    if (data.m_picture) {
        StorePicture(data, objectId);
    }
    return objectId;
}

bool CPoomContacts::UpdateContact(const CContactData& data)
{
    if (!Logon()) {
        return false;
    }
    CComPtr<IUnknown> found;
    if (FAILED(m_application->GetItemFromOid(data.m_objectId, &found))) {
        return false;
    }
    CComPtr<IItem> item = QueryItem(found);
    CComPtr<IContact> contact;
    // The same contact is reached through two interfaces: one takes the property list, and both
    // are saved below.
    found->QueryInterface(IID_IContact, reinterpret_cast<void**>(&contact));
    if (!item || !contact) {
        return false;
    }
    CPropertyList list = MakeUpdateList(data);
    bool saved = SUCCEEDED(list.WriteTo(item)) && SUCCEEDED(item->Save()) && SUCCEEDED(contact->Save());
    if (data.m_picture) {
        // The picture call stands left of && so that it runs even when saving the texts failed;
        // the result is true only if both worked.
        saved = StorePicture(data, data.m_objectId) && saved;
    } else {
        saved = ClearPicture(data.m_objectId) && saved;
    }
    return saved;
}

bool CPoomContacts::StorePicture(const CContactData& data, int objectId)
{
    // SetPicture reads the file by the same fixed name, so the save must come first and the
    // deletion after the contact has its copy.
    if (!data.m_picture->Save(CString(kPictureFile), CString(u"image/jpeg"))) {
        return false;
    }
    if (!SetPicture(objectId)) {
        return false; // the file stays for a later attempt
    }
    DeleteFileW(kPictureFile);
    return true;
}

bool CPoomContacts::SetPicture(int objectId)
{
    CComPtr<IItem> item;
    CComPtr<IStream> stream;
    if (FAILED(m_application->GetItemFromOidEx(static_cast<CEOID>(objectId), 0, &item)) ||
        FAILED(item->OpenProperty(kPictureProperty, GENERIC_WRITE, &stream))) {
        return false;
    }
    CAtlFile file;
    ULONGLONG size = 0;
    if (FAILED(file.Create(kPictureFile, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)) ||
        FAILED(file.GetSize(size))) {
        return false;
    }
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    DWORD read = 0;
    // The stream is set to the new size first, so a shorter picture leaves no tail of the old one.
    // An empty file skips the read and stores an empty picture.
    if (FAILED(stream->SetSize(size)) ||
        (size > 0 && FAILED(file.Read(bytes.data(), static_cast<DWORD>(size), read)))) {
        return false;
    }
    ULONG written = 0;
    // Comparing with the file's size catches a short read as well as a short write: 60 bytes read
    // of 100 give written = 60, and nothing is committed.
    if (FAILED(stream->Write(bytes.data(), read, &written)) || written != size) {
        return false;
    }
    return SUCCEEDED(stream->Commit(STGC_DEFAULT)) && SUCCEEDED(item->Save());
}

bool CPoomContacts::ClearPicture(int objectId)
{
    CComPtr<IItem> item;
    CComPtr<IStream> stream;
    // The chain stops at the first step that fails, so the stream is emptied only once the contact
    // and its picture property are open.
    return SUCCEEDED(m_application->GetItemFromOidEx(static_cast<CEOID>(objectId), 0, &item)) &&
           SUCCEEDED(item->OpenProperty(kPictureProperty, GENERIC_WRITE, &stream)) &&
           SUCCEEDED(stream->SetSize(0)) && SUCCEEDED(stream->Commit(STGC_DEFAULT));
}

void CPoomContacts::Close()
{
    // Interfaces are released before COM is shut down, and the logoff needs the application object
    // still alive. The flags make a second call, such as the destructor's, do nothing.
    m_contactsFolder.Release();
    if (m_loggedOn && m_application) {
        m_application->Logoff();
    }
    m_loggedOn = false;
    m_application.Release();
    if (m_comStarted) {
        CoUninitializeShared();
        m_comStarted = false;
    }
}
