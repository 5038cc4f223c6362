// The pictures of the user interface, by image id, from the image resource file: an SQLite
// database whose table RES holds one image a row (row id = image id; the encoded picture, then
// its length in bytes).
//
// Each image is decoded at most once per background colour and kept until the store ends: every
// later GetImage of the same id and colour returns the same CImage, which belongs to the store.
// The colour kUndecodedColor asks for the image's encoded bytes instead (an imaging picture).
//
// The UI thread and the busy indicator's animation thread ask for images; one lock covers each
// whole GetImage, because the shared statement, the raw buffer and the cache change when an
// image is made.
#pragma once

#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/UiObject.h"

#include "platform/AtlArray.h"
#include "platform/CriticalSection.h"
#include "platform/Imaging.h"
#include "platform/SimpleMap.h"
#include "platform/Types.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class CImageResourceStore : public CUiObject
{
public:
    // The program's store, made on first use (a CMainImageStore); start-up opens it.
    static CImageResourceStore* GetInstance();
    // The program's store when there is one; never makes one.
    static CImageResourceStore* FindInstance();
    // Deletes the program's store at shutdown; the next GetInstance makes a new one.
    static void DeleteInstance();

    CImageResourceStore();
    ~CImageResourceStore() override;
    CImageResourceStore(const CImageResourceStore&) = delete;
    CImageResourceStore& operator=(const CImageResourceStore&) = delete;

    // Opens the resource file (a UTF-8 path) for reading, prepares the row query and makes the
    // imaging factory. False when any of them fails; nothing is kept open then.
    bool Open(const char* path);
    // The image of that id drawn on that colour, or holding the encoded bytes for
    // kUndecodedColor. Null for an id outside 0 to GetResourceCount() - 1, or for a colour when
    // the row is missing or cannot be decoded (an empty image for kUndecodedColor); a failure is
    // remembered and not tried again.
    CImage* GetImage(int id, COLORREF color);
    virtual int GetResourceCount();
    // The id of an image this store handed out (on any colour); -1 for another image. Looks
    // through the cache only; decodes nothing.
    int FindImageId(const CImage* image);

private:
    void Close();
    void ClearCache();
    CImage* CreateImage(int id, COLORREF color);
    // Steps the query for the row; true with the statement on it (reset it when done).
    bool FindRow(int id);
    // The length of the current row's picture: the stored length, but never more than the blob.
    int GetRowLength() const;
    // Reads the row's bytes into the raw buffer; its length, 0 when the row is missing.
    int ReadRawBytes(int id);
    HBITMAP DecodeOntoColor(int id, COLORREF color);

    IImagingFactory* m_factory = nullptr; // one reference held while open
    sqlite3* m_database = nullptr;        // owned: closed by Close
    sqlite3_stmt* m_statement = nullptr;  // owned: finalized by Close
    std::unique_ptr<BYTE[]> m_rawBuffer;
    CAtlArray<CSimpleMap<COLORREF, CImage*>> m_cache; // the images are owned by the store
    CRITICAL_SECTION m_lock;
    bool m_comInitialized = false;
};
