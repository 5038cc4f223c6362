// Pocket Outlook over the device's contacts store: the application, its contacts folder, the
// contact items and the picture stream. An item collects the property lists set on it and
// hands them to the store when it is saved, so that the store records each list exactly as it
// was written, under the item's object id.
#include "device/PoomApplication.h"

#include "device/ContactsDb.h"
#include "imaging/ComObject.h"
#include "platform/PocketOutlook.h"

#include <atomic>
#include <vector>

namespace platform {

namespace {

// Copies one value out of the caller's array, strings included, so that the item can keep it until
// Save. The type is coded in the property id and decides which member of the union is read.
CContactProperty ReadProperty(const CEPROPVAL& value)
{
    CContactProperty property;
    property.id = value.propid;
    switch (TYPEFROMPROPID(value.propid)) {
    case CEVT_LPWSTR:
        // A null string is kept as empty text; assigning a null pointer to a string is undefined.
        property.text = value.val.lpwstr ? value.val.lpwstr : u"";
        break;
    case CEVT_FILETIME:
        property.time = value.val.filetime;
        break;
    // Both 16-bit types are read through the unsigned member, so -1 in a CEVT_I2 value reads as
    // 65535.
    case CEVT_I2:
    case CEVT_UI2:
        property.number = value.val.uiVal;
        break;
    default:
        // Meant for the two 32-bit types. Any other type would land here too, which is why
        // SetProps asks IsKnownType before it calls this.
        property.number = value.val.ulVal;
        break;
    }
    return property;
}

// The types that ReadProperty can copy. A type added here needs a case there unless its value is a
// plain 32-bit number.
bool IsKnownType(CEPROPID id)
{
    switch (TYPEFROMPROPID(id)) {
    case CEVT_LPWSTR:
    case CEVT_FILETIME:
    case CEVT_I2:
    case CEVT_UI2:
    case CEVT_I4:
    case CEVT_UI4:
        return true;
    default:
        return false;
    }
}

// The bytes written to a contact's picture; Commit stores them.
class CPictureStream : public CComObject<IStream, &IID_IStream>
{
public:
    explicit CPictureStream(CEOID oid) : m_oid(oid) {}

    HRESULT Write(const void* data, ULONG count, ULONG* written) override
    {
        // Null data is accepted with a count of zero, which adds nothing.
        if (data == nullptr && count > 0) {
            return E_POINTER;
        }
        const auto* bytes = static_cast<const BYTE*>(data);
        // There is no write position: each call adds its bytes after those of the calls before.
        m_bytes.insert(m_bytes.end(), bytes, bytes + count);
        if (written) {
            *written = count;
        }
        return S_OK;
    }
    HRESULT SetSize(ULONGLONG size) override
    {
        // Cuts the picture when the size is smaller, but only reserves room when it is larger.
        // Since Write appends, really growing the vector would put zeros before the data:
        // SetSize(1000) and then 1000 written bytes must give 1000 bytes, not 2000.
        if (size < m_bytes.size()) {
            m_bytes.resize(static_cast<std::size_t>(size));
        }
        m_bytes.reserve(static_cast<std::size_t>(size));
        return S_OK;
    }
    HRESULT Commit(DWORD) override
    {
        if (CContactsDb::Get().AreWritesRefused()) {
            return E_FAIL;
        }
        // The bytes stay in the stream, so a later Commit stores the whole picture again with
        // whatever was added since. With nothing written, the empty picture removes the contact's
        // present one. A stream released without Commit changes nothing in the store.
        return CContactsDb::Get().SetPicture(m_oid, m_bytes) ? S_OK : E_FAIL;
    }

private:
    CEOID m_oid;
    std::vector<BYTE> m_bytes;
};

// A contact item, new (object id 0 until saved) or one of the store.
class CContactItem : public IItem, public IContact
{
public:
    explicit CContactItem(CEOID oid) : m_oid(oid) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) {
            return E_POINTER;
        }
        // The class inherits IUnknown twice, through IItem and through IContact. IUnknown is
        // always answered through IItem, so that callers comparing IUnknown pointers see one
        // object.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IItem)) {
            *object = static_cast<IItem*>(this);
        } else if (IsEqualIID(iid, IID_IContact)) {
            *object = static_cast<IContact*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        ++m_references;
        return S_OK;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        // Kept in a local because the members are gone after the delete.
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    HRESULT SetProps(ULONG, WORD count, CEPROPVAL* values) override
    {
        if (values == nullptr && count > 0) {
            return E_POINTER;
        }
        // The list is built aside and joins m_pending only when it is complete, so one value of an
        // unknown type refuses the whole call and leaves earlier lists as they were.
        std::vector<CContactProperty> list;
        for (WORD i = 0; i < count; ++i) {
            if (!IsKnownType(values[i].propid)) {
                return E_INVALIDARG;
            }
            list.push_back(ReadProperty(values[i]));
        }
        m_pending.push_back(std::move(list));
        return S_OK;
    }
    HRESULT Save() override
    {
        CContactsDb& store = CContactsDb::Get();
        // Tested before AddContact, so that a refused save does not leave an empty contact in the
        // store.
        if (store.AreWritesRefused()) {
            return E_FAIL;
        }
        // A new item gets its id at the first save, even with no properties set. The id is kept
        // when a write below fails, so a repeated Save goes on with the same contact and does not
        // add another.
        if (m_oid == 0) {
            m_oid = store.AddContact();
            if (m_oid == 0) {
                return E_FAIL;
            }
        }
        // One write for each SetProps call, in the order of the calls. The lists are dropped only
        // after all of them have been recorded.
        for (const auto& list : m_pending) {
            if (!store.RecordWrite(CContactWrite{m_oid, list})) {
                return E_FAIL;
            }
        }
        m_pending.clear();
        return S_OK;
    }
    HRESULT OpenProperty(CEPROPID propId, DWORD, IStream** stream) override
    {
        if (stream == nullptr) {
            return E_POINTER;
        }
        *stream = nullptr;
        // The picture is stored under the object id, so a new item must be saved before its stream
        // can be opened.
        if (TYPEFROMPROPID(propId) != CEVT_STREAM || m_oid == 0) {
            return E_INVALIDARG;
        }
        // The stream starts empty and not with the stored picture; what is committed replaces that
        // picture. The caller owns the reference it receives.
        auto* picture = new CPictureStream(m_oid);
        return picture->QueryInterface(IID_IStream, reinterpret_cast<void**>(stream));
    }
    HRESULT get_Oid(LONG* oid) override
    {
        if (oid == nullptr) {
            return E_POINTER;
        }
        *oid = static_cast<LONG>(m_oid);
        // Still 0 for an item that has not been saved.
        return S_OK;
    }

private:
    // Starts at zero: the QueryInterface call made right after construction adds the first
    // reference, which belongs to the caller.
    std::atomic<ULONG> m_references{0};
    CEOID m_oid;
    std::vector<std::vector<CContactProperty>> m_pending;
};

class CContactsFolder : public CComObject<IFolder, &IID_IFolder>
{
public:
    HRESULT get_DefaultItemType(int* kind) override
    {
        if (kind == nullptr) {
            return E_POINTER;
        }
        *kind = olContactItem;
        return S_OK;
    }
};

class CPoomApplication : public CComObject<IPOutlookApp2, &IID_IPOutlookApp2>
{
public:
    HRESULT Logon(LONG) override
    {
        m_loggedOn = true;
        return S_OK;
    }
    HRESULT Logoff() override
    {
        // Stops this application object from handing out folders and items. Items it gave out
        // before do not look at the flag and can still be saved.
        m_loggedOn = false;
        return S_OK;
    }
    HRESULT GetDefaultFolder(int folder, IFolder** result) override
    {
        if (result == nullptr) {
            return E_POINTER;
        }
        *result = nullptr;
        if (!m_loggedOn || folder != olFolderContacts) {
            return E_INVALIDARG;
        }
        return (new CContactsFolder)->QueryInterface(IID_IFolder, reinterpret_cast<void**>(result));
    }
    HRESULT CreateItem(int kind, IUnknown** item) override
    {
        if (item == nullptr) {
            return E_POINTER;
        }
        *item = nullptr;
        if (!m_loggedOn || kind != olContactItem) {
            return E_INVALIDARG;
        }
        // Nothing reaches the store yet; the contact is added by Save. The pointer handed out is
        // the IContact one, although the parameter is typed IUnknown.
        return (new CContactItem(0))->QueryInterface(IID_IContact, reinterpret_cast<void**>(item));
    }
    HRESULT GetItemFromOid(LONG oid, IUnknown** item) override
    {
        if (item == nullptr) {
            return E_POINTER;
        }
        *item = nullptr;
        // The id is signed here, so zero and negative values are refused before the cast to the
        // unsigned CEOID.
        if (!m_loggedOn || oid <= 0 || !CContactsDb::Get().HasContact(static_cast<CEOID>(oid))) {
            return E_INVALIDARG;
        }
        return (new CContactItem(static_cast<CEOID>(oid)))
            ->QueryInterface(IID_IContact, reinterpret_cast<void**>(item));
    }
    HRESULT GetItemFromOidEx(CEOID oid, DWORD, IItem** item) override
    {
        if (item == nullptr) {
            return E_POINTER;
        }
        *item = nullptr;
        // The id is unsigned here, so only zero needs refusing. The result is the IItem pointer,
        // where GetItemFromOid gives IContact.
        if (!m_loggedOn || oid == 0 || !CContactsDb::Get().HasContact(oid)) {
            return E_INVALIDARG;
        }
        return (new CContactItem(oid))->QueryInterface(IID_IItem, reinterpret_cast<void**>(item));
    }

private:
    bool m_loggedOn = false;
};

} // namespace

HRESULT CreatePoomApplication(REFIID iid, void** object)
{
    auto* application = new CPoomApplication;
    // This reference holds the object through QueryInterface. On success the caller's own
    // reference outlives the Release below; for an unknown interface that Release gives up the
    // last one and the object goes away.
    application->AddRef();
    const HRESULT result = application->QueryInterface(iid, object);
    application->Release();
    return result;
}

} // namespace platform
