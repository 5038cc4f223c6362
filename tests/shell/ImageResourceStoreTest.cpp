/*
 * Checks the store that hands out the program's pictures from a SQLite file, one image object for
 * each pair of resource id and background colour. Most tests write a small file of known rows into
 * a temporary device root, open the store on it and compare pointers, held bytes or drawn pixels.
 * Others open the resource file made by the build and compare its drawings with a separate decode
 * and blend. The rest cover failed opens, the balance of COM use on a thread, the single shared
 * instance and several threads asking at once. The SQLite file system for phone paths has to be
 * registered before a database is opened.
 */
#include "shell/ImageResourceStore.h"

#include "shell/MainImageStore.h"
#include "shell/ProgramFolder.h"

#include "ui/ImagingImage.h"

#include "imaging/ImageDecoder.h"
#include "imaging/ImagingFactory.h"
#include "imaging/PictureDrawing.h"

#include "platform/Com.h"
#include "platform/DeviceRoot.h"
#include "platform/Module.h"
#include "platform/SqliteVfs.h"

#include "platform/gdi/PixelCanvas.h"
#include "support/ComThreads.h"
#include "support/TemporaryDeviceRoot.h"
#include "support/TestPaths.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace testpictures;

// Rows of a resource file made by the test: id, picture bytes and the length stored beside them.
struct Row
{
    int id;
    Bytes bytes;
    // Kept apart from the size of the bytes so that a row can state a length that is too large or
    // too small.
    int storedLength;
};

// Writes the table the store reads, with the picture's id as the row id. A failed ASSERT here only
// leaves this function; the calling SetUp carries on.
void WriteResourceFile(const std::string& path, const std::vector<Row>& rows)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &database));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(database, "create table RES (IMAGE blob, LENGTH integer)", nullptr,
                                      nullptr, nullptr));
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(SQLITE_OK,
              sqlite3_prepare_v2(database, "insert into RES (_ROWID_, IMAGE, LENGTH) values (?, ?, ?)", -1,
                                 &insert, nullptr));
    for (const Row& row : rows) {
        sqlite3_bind_int(insert, 1, row.id);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the binding does not
        // depend on how long the row lives.
        sqlite3_bind_blob(insert, 2, row.bytes.data(), static_cast<int>(row.bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, row.storedLength);
        EXPECT_EQ(SQLITE_DONE, sqlite3_step(insert));
        // A statement that has been stepped must be reset before new values can be bound for the
        // next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(database);
}

Row RowOf(int id, const Bytes& bytes)
{
    return Row{id, bytes, static_cast<int>(bytes.size())};
}

// Left half transparent, right half green.
const Bytes kHalfClear = PngOf(MakePicture(8, 4, [](int x, int) { return x < 4 ? kClear : kGreen; }));
// A JPEG has no transparency, and its 16 by 8 size differs from the 8 by 4 of the other picture,
// so a mix-up of the two shows in the size.
const Bytes kBluePhoto = JpegOf(MakeSolid(16, 8, kBlue));
// Readable bytes that are no image format, for a row that exists but cannot be decoded.
const Bytes kBroken{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};

// A resource file of a few rows in the program folder, not opened. The database library reads
// files by phone path, as in the program.
class ImageResourceFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the file system for phone paths comes first, then the folder and the
        // module path, and only then is the database path asked for and the file written.
        ASSERT_TRUE(platform::RegisterPhoneSqliteVfs());
        m_root.MakeHostFolder("My Storage/Program Files/Quenta");
        platform::SetModulePath(u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe");
        char path[MAX_PATH];
        ASSERT_TRUE(GetResourceDbPath(path, MAX_PATH, kResourceMobileOrivo));
        m_path = path;
        // The ids leave gaps on purpose: 5 is missing, and 1083 is the highest although the file
        // has only six rows.
        WriteResourceFile(m_path, {RowOf(0, kHalfClear), RowOf(7, kBluePhoto), RowOf(9, kBroken),
                                   RowOf(1083, kHalfClear),
                                   // A length larger than the picture, and one smaller.
                                   Row{20, kHalfClear, 100000}, Row{21, kBluePhoto, 10}});
    }

    CTemporaryDeviceRoot m_root;
    std::string m_path;
};

// The store open on that file.
class ImageResourceStore : public ImageResourceFile
{
protected:
    void SetUp() override
    {
        ImageResourceFile::SetUp();
        // The store is a member of this class and the device root one of the base class, so the
        // store is destroyed first and closes its file before the temporary folder goes.
        ASSERT_TRUE(m_store.Open(m_path.c_str()));
    }

    // Adds a row through a second connection while the store is open, to show whether the store
    // reads the file again.
    void AddRow(int id, const Bytes& bytes)
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(m_path.c_str(), &database));
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, "insert into RES (_ROWID_, IMAGE, LENGTH) values (?, ?, ?)", -1, &insert,
                           nullptr);
        sqlite3_bind_int(insert, 1, id);
        sqlite3_bind_blob(insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, static_cast<int>(bytes.size()));
        EXPECT_EQ(SQLITE_DONE, sqlite3_step(insert));
        sqlite3_finalize(insert);
        sqlite3_close(database);
    }

    // Gives the encoded bytes an undecoded image keeps. The result is empty for a null image and
    // for one whose implementation is of another class, so a comparison with a real picture then
    // fails instead of crashing.
    static Bytes HeldBytes(CImage* image)
    {
        auto* imaging = image != nullptr ? dynamic_cast<CImagingImage*>(image->GetImpl()) : nullptr;
        if (imaging == nullptr) {
            return Bytes();
        }
        return Bytes(imaging->GetBytes(), imaging->GetBytes() + imaging->GetByteCount());
    }

    CMainImageStore m_store;
};

TEST_F(ImageResourceStore, OneImageForEachIdAndColour)
{
    CImage* white = m_store.GetImage(0, RGB(255, 255, 255));
    ASSERT_NE(nullptr, white);
    EXPECT_EQ(white, m_store.GetImage(0, RGB(255, 255, 255)));
    CImage* grey = m_store.GetImage(0, RGB(0xF3, 0xF3, 0xF3));
    ASSERT_NE(nullptr, grey);
    EXPECT_NE(white, grey);
    // The undecoded form counts as one more colour: it has its own object, and asking again gives
    // that same object.
    CImage* raw = m_store.GetImage(0, kUndecodedColor);
    ASSERT_NE(nullptr, raw);
    EXPECT_NE(white, raw);
    EXPECT_EQ(raw, m_store.GetImage(0, kUndecodedColor));
    // The count is the highest id plus one, 1083 + 1, and not the number of rows.
    EXPECT_EQ(1084, m_store.GetResourceCount());
}

TEST_F(ImageResourceStore, TransparentPartsShowTheColourTheImageIsAskedFor)
{
    for (COLORREF background : {RGB(255, 255, 255), RGB(0xF3, 0xF3, 0xF3)}) {
        CImage* image = m_store.GetImage(0, background);
        ASSERT_NE(nullptr, image);
        // The canvas starts in a purple found neither in the picture nor in the backgrounds. The
        // left half can match only if the image itself brought the colour, not if it let the
        // canvas show through.
        CPixelCanvas canvas(8, 4, RGB(200, 0, 200));
        ASSERT_EQ(1, image->DrawToDC(canvas.GetDc(), 0, 0, 0));
        EXPECT_TRUE(canvas.IsAll(RECT{0, 0, 4, 4}, background));
        EXPECT_TRUE(canvas.IsAll(RECT{4, 0, 8, 4}, RGB(0, 255, 0)));
    }
    CImage* photo = m_store.GetImage(7, RGB(255, 255, 255));
    ASSERT_NE(nullptr, photo);
    SIZE size{};
    photo->GetSize(&size);
    EXPECT_EQ(16, size.cx);
    EXPECT_EQ(8, size.cy);
}

TEST_F(ImageResourceStore, TheUndecodedImageHoldsTheStoredBytes)
{
    EXPECT_EQ(kHalfClear, HeldBytes(m_store.GetImage(0, kUndecodedColor)));
    EXPECT_EQ(kBluePhoto, HeldBytes(m_store.GetImage(7, kUndecodedColor)));
    // The stored length counts, but never reaches past the picture's bytes.
    EXPECT_EQ(Bytes(kBluePhoto.begin(), kBluePhoto.begin() + 10),
              HeldBytes(m_store.GetImage(21, kUndecodedColor)));
    // The row claims 100000 bytes, yet just the picture's own bytes are held.
    EXPECT_EQ(kHalfClear, HeldBytes(m_store.GetImage(20, kUndecodedColor)));
    EXPECT_NE(nullptr, m_store.GetImage(20, RGB(255, 255, 255)));
}

TEST_F(ImageResourceStore, IdsOutsideTheFileGiveNoImage)
{
    // Covers both sides of the valid range 0 to 1083: 1084 is the first id past the end, and -1084
    // would catch a bounds check that ignored the sign.
    for (int id : {-1, -1084, 1084, 5000}) {
        EXPECT_EQ(nullptr, m_store.GetImage(id, RGB(255, 255, 255))) << id;
        EXPECT_EQ(nullptr, m_store.GetImage(id, kUndecodedColor)) << id;
    }
    EXPECT_NE(nullptr, m_store.GetImage(1083, RGB(255, 255, 255)));
}

TEST_F(ImageResourceStore, AMissingOrBrokenRowGivesNothingAndIsNotReadAgain)
{
    EXPECT_EQ(nullptr, m_store.GetImage(5, RGB(255, 255, 255)));
    EXPECT_EQ(nullptr, m_store.GetImage(9, RGB(255, 255, 255)));
    // A missing row differs by form: decoded it gives null, undecoded it gives an image object
    // without a picture.
    CImage* raw = m_store.GetImage(5, kUndecodedColor);
    ASSERT_NE(nullptr, raw);
    // Starts at 1 by 1 so that the zero below has to come from GetSize.
    SIZE size{1, 1};
    raw->GetSize(&size);
    EXPECT_EQ(0, size.cx);

    // The row exists from here on, but answers already given stay: white remains null and the
    // undecoded image remains the same empty object. Black was never asked for, so it reads the
    // row.
    AddRow(5, kBluePhoto);
    EXPECT_EQ(nullptr, m_store.GetImage(5, RGB(255, 255, 255)));
    EXPECT_EQ(raw, m_store.GetImage(5, kUndecodedColor));
    EXPECT_NE(nullptr, m_store.GetImage(5, RGB(0, 0, 0))) << "another colour reads the row now there";
}

TEST(ImageResourceStoreOpen, FailsForAMissingFileOrOneWithoutTheTable)
{
    CTemporaryDeviceRoot root;
    ASSERT_TRUE(platform::RegisterPhoneSqliteVfs());
    CMainImageStore missing;
    EXPECT_FALSE(missing.Open("\\MobileOrivoIr"));
    // SQLite creates a missing database by default, so the test also makes sure that the failed
    // open left no new file behind.
    EXPECT_FALSE(root.HostFileExists("MobileOrivoIr"));
    EXPECT_EQ(nullptr, missing.GetImage(0, RGB(255, 255, 255)));

    root.WriteHostFile("NotAStore", "this is no database at all, just some text");
    CMainImageStore notAStore;
    EXPECT_FALSE(notAStore.Open("\\NotAStore"));
    EXPECT_FALSE(notAStore.Open(nullptr));
}

using comthreads::RunOnFreshThread;

TEST_F(ImageResourceFile, ClosingGivesTheCOMUseBack)
{
    // COM is initialised per thread, so a new thread starts with no use of its own. The store is
    // local to the lambda, and its destructor has run before the result is taken.
    const HRESULT left = RunOnFreshThread([this] {
        CMainImageStore store;
        EXPECT_TRUE(store.Open(m_path.c_str()));
        EXPECT_NE(nullptr, store.GetImage(0, RGB(255, 255, 255)));
    });
    EXPECT_EQ(S_OK, left);
}

TEST_F(ImageResourceFile, OpenGivesTheCOMUseBackWhenTheFactoryCannotBeMade)
{
    // With this replacement registered the imaging factory cannot be created, so Open fails after
    // it has begun to use COM and has to undo that itself.
    platform::RegisterComClass(CLSID_ImagingFactory, comthreads::RefuseToMakeAnObject);
    // Starts as true so that the false checked below must have come from Open.
    bool opened = true;
    const HRESULT left = RunOnFreshThread([&] {
        CMainImageStore store;
        opened = store.Open(m_path.c_str());
    });
    // The real factory is put back before the checks, so the tests that follow can decode pictures
    // again.
    platform::RegisterComClass(CLSID_ImagingFactory, platform::CreateImagingFactory);
    EXPECT_FALSE(opened);
    EXPECT_EQ(S_OK, left);
}

TEST_F(ImageResourceFile, OpenTakesNoCOMUseItDidNotGet)
{
    bool opened = true;
    // A failed CoInitializeEx must not be paired with CoUninitialize, which would end a use the
    // thread already had. Here Open fails, and the thread's own apartment has to survive both that
    // and the store's destructor.
    EXPECT_TRUE(comthreads::KeepsTheThreadsApartment([&] {
        CMainImageStore store;
        opened = store.Open(m_path.c_str());
    }));
    EXPECT_FALSE(opened);
}

// The device root of the build, where the build draws the resource file into the program folder.
class ImageResourceStoreBuiltFile : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetDeviceRoot(ORIVO_DEVICE_ROOT);
        ASSERT_TRUE(platform::RegisterPhoneSqliteVfs());
        platform::SetModulePath(u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe");
    }
    // The device root outlives a single test, so the build's folder is taken out again for the
    // tests that set up their own.
    void TearDown() override { platform::SetDeviceRoot(std::string()); }
};

TEST_F(ImageResourceStoreBuiltFile, EveryImageOfTheProgramsResourceFileDecodes)
{
    char path[MAX_PATH];
    ASSERT_TRUE(GetResourceDbPath(path, MAX_PATH, kResourceMobileOrivo));
    CMainImageStore store;
    ASSERT_TRUE(store.Open(path)) << path;
    for (int id = 0; id < store.GetResourceCount(); ++id) {
        CImage* raw = store.GetImage(id, kUndecodedColor);
        CImage* decoded = store.GetImage(id, RGB(0xF3, 0xF3, 0xF3));
        ASSERT_NE(nullptr, raw) << id;
        // This is the check that finds a gap in the ids, since a missing row still gives an
        // undecoded image but no decoded one.
        ASSERT_NE(nullptr, decoded) << id;
        SIZE rawSize{};
        SIZE decodedSize{};
        raw->GetSize(&rawSize);
        decoded->GetSize(&decodedSize);
        EXPECT_GT(decodedSize.cx, 0) << id;
        EXPECT_EQ(rawSize.cx, decodedSize.cx) << id;
        EXPECT_EQ(rawSize.cy, decodedSize.cy) << id;
    }
}

// The pixels of the resource file's picture of that id decoded the general way and blended at
// (2, 3) over a canvas of that colour.
std::vector<COLORREF> BlendedResourcePixels(CMainImageStore& store, int id, COLORREF background, SIZE canvas)
{
    // Takes only the encoded bytes from the store. Decoding and blending then go through the
    // imaging functions directly, so the expected pixels do not depend on the drawing code under
    // test.
    CImage* raw = store.GetImage(id, kUndecodedColor);
    auto* imaging = raw != nullptr ? dynamic_cast<CImagingImage*>(raw->GetImpl()) : nullptr;
    platform::CPicture picture;
    // The null test comes first in the condition, so a missing image fails the expectation without
    // its bytes being touched.
    EXPECT_TRUE(imaging != nullptr &&
                platform::DecodeImage(imaging->GetBytes(), static_cast<std::size_t>(imaging->GetByteCount()),
                                      &picture))
        << id;
    CPixelCanvas expected(canvas.cx, canvas.cy, background);
    EXPECT_EQ(S_OK, platform::BlendPicture(picture, expected.GetDc(), 2, 3)) << id;
    return expected.ReadAll();
}

TEST_F(ImageResourceStoreBuiltFile, TheLoginFormsPicturesDrawTheirDecodedPixels)
{
    // The login form's large photo (a JPEG on white) and pictures with transparent parts, both
    // decoded onto a colour and kept undecoded until drawn: every way gives the pixels of the
    // picture blended over what is below.
    char path[MAX_PATH];
    ASSERT_TRUE(GetResourceDbPath(path, MAX_PATH, kResourceMobileOrivo));
    CMainImageStore store;
    ASSERT_TRUE(store.Open(path)) << path;
    const COLORREF white = RGB(255, 255, 255);
    for (int id : {801, 803, 831, 812, 813}) {
        SIZE size{};
        store.GetImage(id, kUndecodedColor)->GetSize(&size);
        // Drawn at (2, 3), the picture has a border of 2 pixels at the left and right and 3 above
        // and below. Whole canvases are compared, so a drawing that is shifted or spills over its
        // edge fails too.
        const SIZE canvas{size.cx + 4, size.cy + 6};
        const std::vector<COLORREF> onWhite = BlendedResourcePixels(store, id, white, canvas);
        CPixelCanvas decoded(canvas.cx, canvas.cy, white);
        ASSERT_EQ(1, store.GetImage(id, white)->DrawToDC(decoded.GetDc(), 2, 3, 0)) << id;
        EXPECT_EQ(onWhite, decoded.ReadAll()) << id << " decoded onto white";

        const COLORREF green = RGB(20, 180, 40);
        const std::vector<COLORREF> onGreen = BlendedResourcePixels(store, id, green, canvas);
        // Draws the same image object twice, each time on a fresh canvas, because the first draw
        // may leave state in the image that a later one uses.
        for (int draw = 0; draw < 2; ++draw) {
            CPixelCanvas undecoded(canvas.cx, canvas.cy, green);
            ASSERT_EQ(1, store.GetImage(id, kUndecodedColor)->DrawToDC(undecoded.GetDc(), 2, 3, 0)) << id;
            EXPECT_EQ(onGreen, undecoded.ReadAll()) << id << " undecoded, draw " << draw;
        }
    }
}

TEST(ImageResourceStoreInstance, IsTheProgramsStoreUntilDeleted)
{
    CImageResourceStore* store = CImageResourceStore::GetInstance();
    ASSERT_NE(nullptr, store);
    EXPECT_NE(nullptr, dynamic_cast<CMainImageStore*>(store));
    EXPECT_EQ(store, CImageResourceStore::GetInstance());
    CImageResourceStore::DeleteInstance();
    // The new pointer is not compared with the old one: the allocator may hand out the same
    // address again, so a difference would prove nothing.
    CImageResourceStore* again = CImageResourceStore::GetInstance();
    ASSERT_NE(nullptr, again);
    // Leaves no instance behind for the tests that follow.
    CImageResourceStore::DeleteInstance();
}

// Adds nothing to the fixture; it gives the thread test a suite name of its own.
class ImageResourceStoreThreads : public ImageResourceStore
{};

// The busy indicator's thread asks for its frames while the UI thread asks for others.
TEST_F(ImageResourceStoreThreads, ThreadsAskingAtOnceShareEachImage)
{
    constexpr int kThreads = 4;
    // Sized before the threads start, with one list for each thread. Each thread appends only to
    // its own list and the outer vector does not grow, so no lock is needed here.
    std::vector<std::vector<CImage*>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop changes it while the threads
        // run.
        threads.emplace_back([this, &seen, t] {
            for (int round = 0; round < 5; ++round) {
                for (int id : {0, 7, 1083}) {
                    seen[static_cast<std::size_t>(t)].push_back(m_store.GetImage(id, RGB(255, 255, 255)));
                    seen[static_cast<std::size_t>(t)].push_back(m_store.GetImage(id, kUndecodedColor));
                }
            }
        });
    }
    // The lists may be read only after every thread has been joined.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 1; t < kThreads; ++t) {
        // All threads ask in the same order, 5 rounds of 3 ids in 2 forms, so equal lists of 30
        // pointers mean that each picture was one shared object whichever thread came first.
        EXPECT_EQ(seen[0], seen[static_cast<std::size_t>(t)]);
    }
    // Looking for null in the first list is enough, since the others have just been compared with
    // it.
    EXPECT_EQ(seen[0].end(), std::find(seen[0].begin(), seen[0].end(), nullptr));
}

} // namespace
