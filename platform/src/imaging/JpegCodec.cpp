#include "imaging/JpegCodec.h"

#include "imaging/CoefficientBudget.h"
#include "imaging/ImageLimits.h"

#include "platform/ImageDecodeScope.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <new>

// libjpeg reports fatal errors through error_exit, which must not return. It leaves through
// longjmp back to the setjmp of the step that called the library. Each step is a member function
// whose frame holds no object with a destructor, so the jump skips only the library's C frames.

namespace platform {

namespace {

// Progressive files may hold many scans, each a full pass over the coefficients; real files
// have about ten.
constexpr int kMaxScans = 256;

// A backstop on the decoder's own allocations (a progressive file keeps every coefficient of
// the picture); the pixel limit already bounds them below this.
constexpr long kMaxDecoderMemory = 192L * 1024 * 1024;

struct JpegErrorManager
{
    jpeg_error_mgr base; // first, so the library's pointer to it is a pointer to this
    std::jmp_buf jump;
    bool dataEndedEarly;
    bool dataEndedInFirstRow; // before the first row of blocks of the first scan was complete
    bool gaveWay;             // stopped to let a decoding to be shown have the coefficients' turn
};

[[noreturn]] void ExitWithError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Warnings are counted, not printed; running out of data is remembered for the report.
void NoteMessage(j_common_ptr info, int level)
{
    if (level >= 0) {
        return;
    }
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    if (errors->base.msg_code == JWRN_JPEG_EOF && !errors->dataEndedEarly) {
        errors->dataEndedEarly = true;
        if (info->is_decompressor) {
            const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
            errors->dataEndedInFirstRow =
                decompress->input_scan_number <= 1 && decompress->input_iMCU_row == 0;
        }
    }
    ++errors->base.num_warnings;
}

void PrintNothing(j_common_ptr)
{}

void InstallErrorManager(JpegErrorManager* errors)
{
    jpeg_std_error(&errors->base);
    errors->base.error_exit = ExitWithError;
    errors->base.emit_message = NoteMessage;
    errors->base.output_message = PrintNothing;
    errors->dataEndedEarly = false;
    errors->dataEndedInFirstRow = false;
    errors->gaveWay = false;
}

// The bytes of a reader, a block at a time. Like libjpeg's own sources, data that ends early is
// followed by an end-of-picture marker after a warning, so the rows that arrived are kept.
struct ReaderSource
{
    jpeg_source_mgr base;       // first, so the library's pointer to it is a pointer to this
    const JpegByteReader* read; // not owned
    BYTE* block;                // not owned: kJpegReadBlock bytes
};

void StartReading(j_decompress_ptr)
{}

boolean FillFromReader(j_decompress_ptr info)
{
    static constexpr JOCTET kEndMarker[] = {0xFF, JPEG_EOI};
    auto* source = reinterpret_cast<ReaderSource*>(info->src);
    const std::size_t count = (*source->read)(source->block, kJpegReadBlock);
    if (count == 0 || count > kJpegReadBlock) {
        WARNMS(info, JWRN_JPEG_EOF);
        source->base.next_input_byte = kEndMarker;
        source->base.bytes_in_buffer = sizeof kEndMarker;
        return TRUE;
    }
    source->base.next_input_byte = source->block;
    source->base.bytes_in_buffer = count;
    return TRUE;
}

void SkipFromReader(j_decompress_ptr info, long count)
{
    auto* source = reinterpret_cast<ReaderSource*>(info->src);
    while (count > static_cast<long>(source->base.bytes_in_buffer)) {
        count -= static_cast<long>(source->base.bytes_in_buffer);
        FillFromReader(info);
    }
    if (count > 0) {
        source->base.next_input_byte += count;
        source->base.bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

void EndReading(j_decompress_ptr)
{}

// The coefficients of the whole picture that a progressive (or otherwise multi-scan) file needs
// until its last scan is in: the one large buffer of its decoding, 128 bytes for every 8 x 8 block
// of every component. The library would take it from the C allocator, which keeps a freed block
// of this size in the arena of the thread that freed it (its threshold for mapping a block on its
// own rises with the first one freed), so that every thread that decoded such a file held as much
// again after it. Here each component's buffer is mapped on its own and unmapped when the library
// lets the picture's memory go (jpeg_finish_decompress, jpeg_abort or jpeg_destroy): the decoding
// holds the coefficients while it runs and nothing of them after it, on any thread. The library
// reaches these buffers only through its memory manager's virtual-array functions, which the
// decoder replaces by these; everything else stays the library's.
//
// The buffers of all decodings share one budget (CoefficientBudget.h): a decoding takes its turn
// before it maps them and gives it back once it has unmapped them, so that the decodings running
// together, on any threads, hold one such buffer at a time.
struct SBlockArray
{
    JDIMENSION blocksPerRow;
    JDIMENSION rows;
    void* mapping;          // owned while mapped: the blocks, then the table of rows
    std::size_t mappedSize; // 0 while not mapped
    JBLOCKARRAY rowTable;   // not owned: in the mapping
};

struct SCoefficientMemory
{
    std::array<SBlockArray, MAX_COMPONENTS> arrays;
    int count;
    std::size_t limit;                 // the most all of them may take together
    CCoefficientBudget::CClaim* claim; // not owned: the decoding's place in the budget
    bool holdsTurn;                    // the claim holds the budget
    // The library's own functions, which the replacements hand the rest on to.
    void (*realizeArrays)(j_common_ptr);
    void (*freePool)(j_common_ptr, int);
    void (*destroy)(j_common_ptr);
};

SCoefficientMemory* GetCoefficientMemory(j_common_ptr info)
{
    return static_cast<SCoefficientMemory*>(info->client_data);
}

[[noreturn]] void ExitWithCode(j_common_ptr info, int code)
{
    info->err->msg_code = code;
    info->err->error_exit(info);
    std::abort(); // error_exit never returns
}

void UnmapArrays(SCoefficientMemory* memory)
{
    for (int i = 0; i < memory->count; ++i) {
        SBlockArray& array = memory->arrays[static_cast<std::size_t>(i)];
        if (array.mappedSize != 0) {
            munmap(array.mapping, array.mappedSize);
        }
    }
    memory->count = 0;
    if (memory->holdsTurn) {
        memory->holdsTurn = false;
        CCoefficientBudget::GetShared().Give(*memory->claim);
    }
}

jvirt_barray_ptr RequestBlockArray(j_common_ptr info, int pool, boolean /*preZero*/, JDIMENSION blocksPerRow,
                                   JDIMENSION rows, JDIMENSION /*maxAccess*/)
{
    SCoefficientMemory* memory = GetCoefficientMemory(info);
    if (pool != JPOOL_IMAGE) {
        ExitWithCode(info, JERR_BAD_POOL_ID);
    }
    if (memory->count == MAX_COMPONENTS || blocksPerRow == 0 || rows == 0) {
        ExitWithCode(info, JERR_VIRTUAL_BUG);
    }
    SBlockArray& array = memory->arrays[static_cast<std::size_t>(memory->count++)];
    array = SBlockArray{blocksPerRow, rows, nullptr, 0, nullptr};
    // The library holds the pointer as its own opaque type and hands it back only to these
    // functions.
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

// Maps the arrays asked for, zeroed as fresh mappings are: the blocks first, at the mapping's
// page-aligned start, as the library's SIMD transforms align their loads.
void RealizeArrays(j_common_ptr info)
{
    SCoefficientMemory* memory = GetCoefficientMemory(info);
    std::size_t total = 0;
    for (int i = 0; i < memory->count; ++i) {
        const SBlockArray& array = memory->arrays[static_cast<std::size_t>(i)];
        total += array.mappedSize == 0
                     ? static_cast<std::size_t>(array.rows) * array.blocksPerRow * sizeof(JBLOCK)
                     : array.mappedSize;
    }
    if (total > memory->limit) {
        ExitWithCode(info, JERR_OUT_OF_MEMORY);
    }
    if (total > 0 && !memory->holdsTurn) {
        if (!CCoefficientBudget::GetShared().Take(*memory->claim)) {
            ExitWithCode(info, JERR_OUT_OF_MEMORY); // withdrawn while it waited
        }
        memory->holdsTurn = true;
    }
    for (int i = 0; i < memory->count; ++i) {
        SBlockArray& array = memory->arrays[static_cast<std::size_t>(i)];
        if (array.mappedSize != 0) {
            continue;
        }
        const std::size_t blocks = static_cast<std::size_t>(array.rows) * array.blocksPerRow * sizeof(JBLOCK);
        const std::size_t size = blocks + static_cast<std::size_t>(array.rows) * sizeof(JBLOCKROW);
        void* mapping = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED) {
            ExitWithCode(info, JERR_OUT_OF_MEMORY);
        }
        array.mapping = mapping;
        array.mappedSize = size;
        auto* firstBlock = static_cast<JBLOCK*>(mapping);
        array.rowTable = reinterpret_cast<JBLOCKARRAY>(static_cast<BYTE*>(mapping) + blocks);
        for (JDIMENSION row = 0; row < array.rows; ++row) {
            array.rowTable[row] = firstBlock + static_cast<std::size_t>(row) * array.blocksPerRow;
        }
    }
    memory->realizeArrays(info);
}

JBLOCKARRAY AccessBlockArray(j_common_ptr info, jvirt_barray_ptr pointer, JDIMENSION firstRow,
                             JDIMENSION rowCount, boolean /*writable*/)
{
    auto* array = reinterpret_cast<SBlockArray*>(pointer);
    if (array->mappedSize == 0 || firstRow > array->rows || rowCount > array->rows - firstRow) {
        ExitWithCode(info, JERR_BAD_VIRTUAL_ACCESS);
    }
    return array->rowTable + firstRow;
}

void FreePool(j_common_ptr info, int pool)
{
    SCoefficientMemory* memory = GetCoefficientMemory(info);
    if (pool == JPOOL_IMAGE) {
        UnmapArrays(memory);
    }
    memory->freePool(info, pool);
}

void DestroyMemory(j_common_ptr info)
{
    SCoefficientMemory* memory = GetCoefficientMemory(info);
    UnmapArrays(memory);
    memory->destroy(info);
}

// Right after jpeg_create_decompress; the memory and the claim outlive the decompressor.
void InstallCoefficientMemory(j_decompress_ptr info, SCoefficientMemory* memory, std::size_t limit,
                              CCoefficientBudget::CClaim* claim)
{
    jpeg_memory_mgr* manager = info->mem;
    *memory = SCoefficientMemory{
        {}, 0, limit, claim, false, manager->realize_virt_arrays, manager->free_pool, manager->self_destruct};
    info->client_data = memory;
    manager->request_virt_barray = RequestBlockArray;
    manager->realize_virt_arrays = RealizeArrays;
    manager->access_virt_barray = AccessBlockArray;
    manager->free_pool = FreePool;
    manager->self_destruct = DestroyMemory;
}

// The library's progress monitor, called at each row read and, while a multi-scan file's scans are
// taken in, at each row of blocks of each scan: a decoding stops there when its file holds too many
// scans, when it was withdrawn, or when it holds the coefficients' turn and was asked to give way.
// Stopped, it leaves through the error exit, and the decoder's end gives its memory and turn back.
void CheckProgress(j_common_ptr info)
{
    if (!info->is_decompressor) {
        return;
    }
    const SCoefficientMemory* memory = GetCoefficientMemory(info);
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans ||
        memory->claim->MustStop()) {
        errors->gaveWay =
            memory->holdsTurn && memory->claim->WasAskedToGiveWay() && !memory->claim->IsWithdrawn();
        ExitWithCode(info, JERR_NOT_COMPILED); // any code: messages are never printed
    }
}

class CJpegDecoder
{
public:
    // The decoding has the urgency and the withdrawal of the calling thread's decode scope.
    CJpegDecoder() : m_claim(CImageDecodeScope::GetUrgency(), CImageDecodeScope::GetWithdrawal())
    {
        InstallErrorManager(&m_errors);
        m_info.err = &m_errors.base;
        m_progress.progress_monitor = CheckProgress;
    }
    ~CJpegDecoder()
    {
        if (m_created) {
            jpeg_destroy_decompress(&m_info);
        }
    }
    CJpegDecoder(const CJpegDecoder&) = delete;
    CJpegDecoder& operator=(const CJpegDecoder&) = delete;

    bool ReadHeader(const BYTE* data, std::size_t size)
    {
        if (data == nullptr || size == 0) {
            return false;
        }
        if (setjmp(m_errors.jump) != 0) {
            return false;
        }
        m_created = true;
        jpeg_create_decompress(&m_info);
        PrepareMemory();
        m_info.progress = &m_progress;
        jpeg_mem_src(&m_info, data, static_cast<unsigned long>(size));
        jpeg_read_header(&m_info, TRUE);
        return IsImageSizeAllowed(m_info.image_width, m_info.image_height) && ChooseOutputColorSpace();
    }

    // The header read from the reader's first bytes; the rest follows as the rows are read.
    bool ReadHeaderFrom(const JpegByteReader& read)
    {
        m_block.reset(new (std::nothrow) BYTE[kJpegReadBlock]);
        if (!read || !m_block) {
            return false;
        }
        m_source.base.init_source = StartReading;
        m_source.base.fill_input_buffer = FillFromReader;
        m_source.base.skip_input_data = SkipFromReader;
        m_source.base.resync_to_restart = jpeg_resync_to_restart;
        m_source.base.term_source = EndReading;
        m_source.read = &read;
        m_source.block = m_block.get();
        if (setjmp(m_errors.jump) != 0) {
            return false;
        }
        m_created = true;
        jpeg_create_decompress(&m_info);
        PrepareMemory();
        m_info.progress = &m_progress;
        m_info.src = &m_source.base;
        jpeg_read_header(&m_info, TRUE);
        return IsImageSizeAllowed(m_info.image_width, m_info.image_height) && ChooseOutputColorSpace();
    }

    int GetImageWidth() const { return static_cast<int>(m_info.image_width); }
    int GetImageHeight() const { return static_cast<int>(m_info.image_height); }

    // Starts decoding at scaleNumerator / 8 of the full size; a withdrawn decoding does not start.
    bool Start(int scaleNumerator)
    {
        if (m_claim.IsWithdrawn()) {
            return false;
        }
        if (setjmp(m_errors.jump) != 0) {
            return false;
        }
        m_info.scale_num = static_cast<unsigned>(scaleNumerator);
        m_info.scale_denom = 8;
        jpeg_start_decompress(&m_info);
        return m_info.output_components == 4;
    }

    int GetOutputWidth() const { return static_cast<int>(m_info.output_width); }
    int GetOutputHeight() const { return static_cast<int>(m_info.output_height); }

    bool ReadRows(CPicture* picture)
    {
        if (!ReadRowsInto(picture->GetRowBytes(0), static_cast<std::size_t>(picture->GetWidth()) * 4)) {
            return false;
        }
        if (m_info.out_color_space == JCS_CMYK) {
            ConvertCmykRows(picture);
        }
        return true;
    }

    // Rows of output width x 4 bytes, stride bytes apart from the first. CMYK rows hold the ink
    // bytes as decoded.
    bool ReadRowsInto(BYTE* firstRow, std::size_t stride)
    {
        if (setjmp(m_errors.jump) != 0) {
            return false;
        }
        while (m_info.output_scanline < m_info.output_height) {
            JSAMPROW row = firstRow + m_info.output_scanline * stride;
            if (jpeg_read_scanlines(&m_info, &row, 1) != 1) {
                return false;
            }
        }
        return true;
    }

    // Strips of up to strip.height rows, each handed to the sink once read. The first is handed on
    // only when the first row of blocks arrived.
    bool ReadStripsInto(const CJpegRows& strip, const JpegStripSink& sink)
    {
        if (setjmp(m_errors.jump) != 0) {
            return false;
        }
        while (m_info.output_scanline < m_info.output_height) {
            const auto firstRow = static_cast<int>(m_info.output_scanline);
            int count = 0;
            while (count < strip.height && m_info.output_scanline < m_info.output_height) {
                JSAMPROW row = strip.first + static_cast<std::size_t>(count) * strip.stride;
                if (jpeg_read_scanlines(&m_info, &row, 1) != 1) {
                    return false;
                }
                ++count;
            }
            if (DataEndedInFirstRow() || !sink(firstRow, count)) {
                return false;
            }
        }
        return true;
    }

    bool IsCmyk() const { return m_info.out_color_space == JCS_CMYK; }

    bool DataEndedEarly() const { return m_errors.dataEndedEarly; }
    bool DataEndedInFirstRow() const { return m_errors.dataEndedInFirstRow; }
    // Whether it stopped to give the coefficients' turn to a decoding to be shown.
    bool GaveWay() const { return m_errors.gaveWay; }

private:
    void PrepareMemory()
    {
        m_info.mem->max_memory_to_use = kMaxDecoderMemory;
        InstallCoefficientMemory(&m_info, &m_coefficients, kMaxDecoderMemory, &m_claim);
    }

    bool ChooseOutputColorSpace()
    {
        switch (m_info.jpeg_color_space) {
        case JCS_GRAYSCALE:
        case JCS_YCbCr:
        case JCS_RGB:
            m_info.out_color_space = JCS_EXT_BGRA;
            return true;
        case JCS_CMYK:
        case JCS_YCCK:
            m_info.out_color_space = JCS_CMYK;
            return true;
        default:
            return false;
        }
    }

    // The rows hold cyan, magenta, yellow and black bytes; they become blue, green, red and
    // opaque alpha in place.
    void ConvertCmykRows(CPicture* picture) const
    {
        const bool inverted = m_info.saw_Adobe_marker != 0;
        for (int y = 0; y < picture->GetHeight(); ++y) {
            BYTE* bytes = picture->GetRowBytes(y);
            std::uint32_t* pixels = picture->GetRow(y);
            for (int x = 0; x < picture->GetWidth(); ++x) {
                const BYTE* ink = bytes + 4 * x;
                unsigned cyan = inverted ? ink[0] : 255u - ink[0];
                unsigned magenta = inverted ? ink[1] : 255u - ink[1];
                unsigned yellow = inverted ? ink[2] : 255u - ink[2];
                unsigned black = inverted ? ink[3] : 255u - ink[3];
                pixels[x] = MakeArgb(255, static_cast<BYTE>((cyan * black + 127) / 255),
                                     static_cast<BYTE>((magenta * black + 127) / 255),
                                     static_cast<BYTE>((yellow * black + 127) / 255));
            }
        }
    }

    jpeg_decompress_struct m_info{};
    JpegErrorManager m_errors{};
    jpeg_progress_mgr m_progress{};
    CCoefficientBudget::CClaim m_claim;  // the decoding's place in the coefficients' budget
    SCoefficientMemory m_coefficients{}; // the whole picture's coefficients of a multi-scan file
    ReaderSource m_source{};
    std::unique_ptr<BYTE[]> m_block; // the reader's block, when the bytes come from a reader
    bool m_created = false;
};

// Asks DecodeAtScale for the picture at its full size.
constexpr int kWholePicture = 0;

// The smallest n of n/8, among 1, 2, 4 and 8, for which the decoder's output (which rounds up)
// covers the asked size. libjpeg-turbo's inverse transforms for the other eighths have no SIMD
// form: 3/8 to 7/8 decode slower than the whole picture, and a whole decode resized is quicker.
int ChooseScaleNumerator(int width, int height, int minWidth, int minHeight)
{
    if (minWidth == kWholePicture) {
        return 8;
    }
    for (int numerator = 1; numerator < 8; numerator *= 2) {
        long long scaledWidth = (static_cast<long long>(width) * numerator + 7) / 8;
        long long scaledHeight = (static_cast<long long>(height) * numerator + 7) / 8;
        if (scaledWidth >= minWidth && scaledHeight >= minHeight) {
            return numerator;
        }
    }
    return 8;
}

// Decodes, after its header was read, at the smallest quick scale that covers the size.
bool DecodeRead(CJpegDecoder& decoder, int minWidth, int minHeight, CPicture* picture,
                ImageDecodeReport* report)
{
    int numerator =
        ChooseScaleNumerator(decoder.GetImageWidth(), decoder.GetImageHeight(), minWidth, minHeight);
    CPicture decoded;
    if (!decoder.Start(numerator) ||
        !decoded.CreateUnfilled(decoder.GetOutputWidth(), decoder.GetOutputHeight()) ||
        !decoder.ReadRows(&decoded) || decoder.DataEndedInFirstRow()) {
        if (report != nullptr) {
            report->gaveWay = decoder.GaveWay();
        }
        return false;
    }
    if (report != nullptr) {
        report->decodedWidth = decoded.GetWidth();
        report->decodedHeight = decoded.GetHeight();
        report->complete = !decoder.DataEndedEarly();
    }
    *picture = std::move(decoded);
    return true;
}

bool DecodeAtScale(const BYTE* data, std::size_t size, int minWidth, int minHeight, CPicture* picture,
                   ImageDecodeReport* report)
{
    CJpegDecoder decoder;
    return decoder.ReadHeader(data, size) && DecodeRead(decoder, minWidth, minHeight, picture, report);
}

// Collects the encoder's output in a vector, a block at a time.
struct VectorDestination
{
    jpeg_destination_mgr base; // first, so the library's pointer to it is a pointer to this
    std::vector<BYTE>* output; // not owned
    std::array<JOCTET, 16384> block;
};

void StartBlock(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    destination->base.next_output_byte = destination->block.data();
    destination->base.free_in_buffer = destination->block.size();
}

void AppendBytes(j_compress_ptr info, std::size_t count)
{
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    bool appended = true;
    try {
        destination->output->insert(destination->output->end(), destination->block.begin(),
                                    destination->block.begin() + static_cast<std::ptrdiff_t>(count));
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    if (!appended) {
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
}

boolean AppendFullBlock(j_compress_ptr info)
{
    AppendBytes(info, reinterpret_cast<VectorDestination*>(info->dest)->block.size());
    StartBlock(info);
    return TRUE;
}

void AppendLastBlock(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    AppendBytes(info, destination->block.size() - destination->base.free_in_buffer);
}

class CJpegEncoder
{
public:
    explicit CJpegEncoder(std::vector<BYTE>* output)
    {
        InstallErrorManager(&m_errors);
        m_info.err = &m_errors.base;
        m_destination.base.init_destination = StartBlock;
        m_destination.base.empty_output_buffer = AppendFullBlock;
        m_destination.base.term_destination = AppendLastBlock;
        m_destination.output = output;
    }
    ~CJpegEncoder()
    {
        if (m_created) {
            jpeg_destroy_compress(&m_info);
        }
    }
    CJpegEncoder(const CJpegEncoder&) = delete;
    CJpegEncoder& operator=(const CJpegEncoder&) = delete;

    bool Encode(const CPicture& picture, int quality)
    {
        if (setjmp(m_errors.jump) != 0) {
            return false;
        }
        m_created = true;
        jpeg_create_compress(&m_info);
        m_info.dest = &m_destination.base;
        m_info.image_width = static_cast<JDIMENSION>(picture.GetWidth());
        m_info.image_height = static_cast<JDIMENSION>(picture.GetHeight());
        m_info.input_components = 4;
        m_info.in_color_space = JCS_EXT_BGRA;
        jpeg_set_defaults(&m_info);
        jpeg_set_quality(&m_info, quality, TRUE);
        jpeg_start_compress(&m_info, TRUE);
        while (m_info.next_scanline < m_info.image_height) {
            // The library takes non-const rows but only reads them.
            JSAMPROW row = const_cast<BYTE*>(picture.GetRowBytes(static_cast<int>(m_info.next_scanline)));
            jpeg_write_scanlines(&m_info, &row, 1);
        }
        jpeg_finish_compress(&m_info);
        return true;
    }

private:
    jpeg_compress_struct m_info{};
    JpegErrorManager m_errors{};
    VectorDestination m_destination{};
    bool m_created = false;
};

} // namespace

bool ReadJpegSize(const BYTE* data, std::size_t size, int* width, int* height)
{
    CJpegDecoder decoder;
    if (!decoder.ReadHeader(data, size)) {
        return false;
    }
    *width = decoder.GetImageWidth();
    *height = decoder.GetImageHeight();
    return true;
}

bool ReadJpegSizeFrom(const JpegByteReader& read, int* width, int* height)
{
    CJpegDecoder decoder;
    if (!decoder.ReadHeaderFrom(read)) {
        return false;
    }
    *width = decoder.GetImageWidth();
    *height = decoder.GetImageHeight();
    return true;
}

bool DecodeJpeg(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report)
{
    return DecodeAtScale(data, size, kWholePicture, kWholePicture, picture, report);
}

bool DecodeJpegScaled(const BYTE* data, std::size_t size, int minWidth, int minHeight, CPicture* picture,
                      ImageDecodeReport* report)
{
    if (minWidth <= 0 || minHeight <= 0) {
        return false;
    }
    return DecodeAtScale(data, size, minWidth, minHeight, picture, report);
}

bool DecodeJpegScaledFrom(const JpegByteReader& read, int minWidth, int minHeight, CPicture* picture,
                          ImageDecodeReport* report)
{
    if (minWidth < 0 || minHeight < 0 || (minWidth == kWholePicture) != (minHeight == kWholePicture)) {
        return false;
    }
    CJpegDecoder decoder;
    return decoder.ReadHeaderFrom(read) && DecodeRead(decoder, minWidth, minHeight, picture, report);
}

bool DecodeJpegInStrips(const BYTE* data, std::size_t size, int width, int height, const CJpegRows& strip,
                        const JpegStripSink& sink)
{
    if (strip.first == nullptr || strip.height <= 0 || strip.width != width ||
        strip.stride < static_cast<std::size_t>(width) * 4) {
        return false;
    }
    CJpegDecoder decoder;
    return decoder.ReadHeader(data, size) && !decoder.IsCmyk() && decoder.GetImageWidth() == width &&
           decoder.GetImageHeight() == height && decoder.Start(8) && decoder.ReadStripsInto(strip, sink);
}

bool EncodeJpeg(const CPicture& picture, int quality, std::vector<BYTE>* encoded)
{
    if (picture.IsEmpty()) {
        return false;
    }
    std::vector<BYTE> output;
    CJpegEncoder encoder(&output);
    if (!encoder.Encode(picture, std::clamp(quality, 1, 100))) {
        return false;
    }
    encoded->insert(encoded->end(), output.begin(), output.end());
    return true;
}

} // namespace platform
