/*
 * Serves the program's pictures from a read-only SQLite table and caches them by id and background
 * colour. Open prepares one statement that every lookup shares; GetImage looks in the cache first,
 * then reads the row and either keeps the raw bytes or decodes them onto the colour. The store
 * owns the images, so callers must not delete them. Open, GetImage and FindImageId hold the lock,
 * and the private steps below them rely on that because they share the statement and the raw
 * buffer.
 */
#include "shell/ImageResourceStore.h"

#include "shell/MainImageStore.h"
#include "ui/SharedCom.h"

#include "ui/ImageDecoding.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Ids run from 0 to 1083.
constexpr int kResourceCount = 1084;

CImageResourceStore* g_instance = nullptr; // owned: deleted by DeleteInstance

// Holds the critical section for a scope, so every early return releases it. Copying is barred
// because a second destructor would leave the section twice.
class CLock
{
public:
    explicit CLock(CRITICAL_SECTION* section) : m_section(section) { EnterCriticalSection(m_section); }
    ~CLock() { LeaveCriticalSection(m_section); }
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

private:
    CRITICAL_SECTION* m_section; // not owned
};

} // namespace

CImageResourceStore* CImageResourceStore::GetInstance()
{
    if (g_instance == nullptr) {
        // When memory runs out this stays null, so callers can receive null and the next call
        // tries again.
        g_instance = new (std::nothrow) CMainImageStore;
    }
    return g_instance;
}

// Unlike GetInstance this never creates the store, so the result may be null.
CImageResourceStore* CImageResourceStore::FindInstance()
{
    return g_instance;
}

void CImageResourceStore::DeleteInstance()
{
    delete g_instance;
    // Reset so that a later GetInstance builds a new store instead of returning the deleted one.
    g_instance = nullptr;
}

CImageResourceStore::CImageResourceStore()
{
    InitializeCriticalSection(&m_lock);
}

CImageResourceStore::~CImageResourceStore()
{
    ClearCache();
    Close();
    m_rawBuffer.reset();
    DeleteCriticalSection(&m_lock);
}

int CImageResourceStore::GetResourceCount()
{
    return kResourceCount;
}

bool CImageResourceStore::Open(const char* path)
{
    CLock lock(&m_lock);
    // Drops an earlier database first. Each failure below also goes through Close, which releases
    // just what was acquired so far.
    Close();
    // Images handed out stay valid: a second Open keeps the cache.
    if (m_cache.IsEmpty()) {
        // One slot per id. Until the first Open the cache is empty and GetImage returns null for
        // any id.
        m_cache.SetCount(static_cast<std::size_t>(GetResourceCount()));
    }
    // SQLite usually hands back a handle even when opening fails, so the failure path still has to
    // close it.
    if (path == nullptr || sqlite3_open_v2(path, &m_database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        Close();
        return false;
    }
    // The resource id is the row id. Columns are read by position, the picture in column 0 and its
    // length in column 1, so the table's column order matters.
    if (sqlite3_prepare_v2(m_database, "select * from RES where _ROWID_=?", -1, &m_statement, nullptr) !=
        SQLITE_OK) {
        Close();
        return false;
    }
    if (FAILED(CoInitializeShared())) {
        Close();
        return false;
    }
    // Noted at once, so that Close balances this initialization even if creating the factory
    // fails.
    m_comInitialized = true;
    if (FAILED(CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IImagingFactory,
                                reinterpret_cast<void**>(&m_factory)))) {
        m_factory = nullptr;
        Close();
        return false;
    }
    return true;
}

// The order matters: SQLite refuses to close a database with an unfinalized statement, and the
// factory must be released before COM is shut down.
void CImageResourceStore::Close()
{
    if (m_statement != nullptr) {
        sqlite3_reset(m_statement);
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    if (m_database != nullptr) {
        sqlite3_close(m_database);
        m_database = nullptr;
    }
    if (m_factory != nullptr) {
        m_factory->Release();
        m_factory = nullptr;
    }
    if (m_comInitialized) {
        m_comInitialized = false;
        CoUninitializeShared();
    }
}

// Every image pointer handed out earlier is dangling after this.
void CImageResourceStore::ClearCache()
{
    for (std::size_t id = 0; id < m_cache.GetCount(); ++id) {
        CSimpleMap<COLORREF, CImage*>& images = m_cache[id];
        for (int i = 0; i < images.GetSize(); ++i) {
            delete images.GetValueAt(i);
        }
    }
    m_cache.RemoveAll();
}

CImage* CImageResourceStore::GetImage(int id, COLORREF color)
{
    CLock lock(&m_lock);
    if (id < 0 || static_cast<std::size_t>(id) >= m_cache.GetCount()) {
        return nullptr;
    }
    CSimpleMap<COLORREF, CImage*>& images = m_cache[static_cast<std::size_t>(id)];
    const int found = images.FindKey(color);
    if (found >= 0) {
        return images.GetValueAt(found);
    }
    CImage* image = CreateImage(id, color);
    // A null image is stored too, so a failed decode is not repeated for the same id and colour
    // while the cache lasts.
    if (!images.Add(color, image)) {
        delete image;
        return nullptr;
    }
    return image;
}

int CImageResourceStore::FindImageId(const CImage* image)
{
    CLock lock(&m_lock);
    // The null test matters because the cache can hold null entries, which would otherwise match.
    for (std::size_t id = 0; image != nullptr && id < m_cache.GetCount(); ++id) {
        const CSimpleMap<COLORREF, CImage*>& images = m_cache[id];
        for (int i = 0; i < images.GetSize(); ++i) {
            if (images.GetValueAt(i) == image) {
                return static_cast<int>(id);
            }
        }
    }
    return -1;
}

CImage* CImageResourceStore::CreateImage(int id, COLORREF color)
{
    // The undecoded form gives an empty image when the row has no bytes, whereas a failed decode
    // below gives null.
    if (color == kUndecodedColor) {
        const int length = ReadRawBytes(id);
        return length > 0 ? new (std::nothrow)
                                CImage(m_rawBuffer.get(), length, EPictureOrigin::ProgramResource)
                          : new (std::nothrow) CImage;
    }
    HBITMAP bitmap = DecodeOntoColor(id, color);
    if (bitmap == nullptr) {
        return nullptr;
    }
    auto* image = new (std::nothrow) CImage(bitmap);
    if (image == nullptr) {
        // No image took over the bitmap, so it is freed here.
        DeleteObject(bitmap);
    }
    return image;
}

// On true the statement is left standing on the row, and the caller must reset it once done with
// the columns; on false there is nothing to reset.
bool CImageResourceStore::FindRow(int id)
{
    if (m_statement == nullptr || sqlite3_bind_int(m_statement, 1, id) != SQLITE_OK) {
        return false;
    }
    if (sqlite3_step(m_statement) != SQLITE_ROW) {
        sqlite3_reset(m_statement);
        return false;
    }
    return true;
}

int CImageResourceStore::GetRowLength() const
{
    const int stored = sqlite3_column_int(m_statement, 1);
    const int available = sqlite3_column_bytes(m_statement, 0);
    // The stored length is capped by the real blob size: 500 stored for a 300-byte blob gives 300,
    // and a negative value gives 0.
    return std::max(0, std::min(stored, available));
}

int CImageResourceStore::ReadRawBytes(int id)
{
    if (!FindRow(id)) {
        return 0;
    }
    const int length = GetRowLength();
    // The extra byte keeps the allocation from being empty when the length is 0. The previous
    // picture's bytes are freed here.
    m_rawBuffer.reset(new (std::nothrow) BYTE[static_cast<std::size_t>(length) + 1]);
    const void* blob = sqlite3_column_blob(m_statement, 0);
    const int copied = m_rawBuffer && blob != nullptr ? length : 0;
    if (copied > 0) {
        std::memcpy(m_rawBuffer.get(), blob, static_cast<std::size_t>(copied));
    }
    // Resetting invalidates the blob pointer, so it has to follow the copy.
    sqlite3_reset(m_statement);
    return copied;
}

HBITMAP CImageResourceStore::DecodeOntoColor(int id, COLORREF color)
{
    if (m_factory == nullptr || !FindRow(id)) {
        return nullptr;
    }
    // The picture is read in place, so the statement stays on the row until it is drawn.
    const auto* blob = static_cast<const BYTE*>(sqlite3_column_blob(m_statement, 0));
    HBITMAP bitmap =
        DecodeImageOntoColor(m_factory, blob, GetRowLength(), color, EPictureOrigin::ProgramResource);
    sqlite3_reset(m_statement);
    return bitmap;
}
