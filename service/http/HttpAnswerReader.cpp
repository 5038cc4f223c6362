/*
 * Finds where an HTTP answer ends while its bytes are still arriving, and decodes a chunked body
 * in place. The caller appends to one buffer and calls Read again; m_phase says which part comes
 * next, and m_scan how far the head or chunk bytes have been used. ReadHead chooses the body phase
 * through ReadFraming and carries straight on with it, while ReadEnd settles an answer after which
 * nothing more will come. The done, over-bound and broken phases are final, so later calls repeat
 * their result. The head stays at the front of the buffer with the body right behind it.
 */
#include "service/http/HttpAnswerReader.h"

#include "service/http/HttpHeadReader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";
// A chunk-size line (size and extensions) longer than this is no chunk of a sane server.
constexpr int kMaxChunkLineLength = 1024;

std::string_view ViewOf(const BYTE* data, int from, int to)
{
    return std::string_view(reinterpret_cast<const char*>(data) + from, static_cast<std::size_t>(to - from));
}

// A plain decimal number no greater than the limit; -1 when the text is not one, -2 when the
// number is greater.
long long ReadDecimal(std::string_view text, long long limit)
{
    if (text.empty()) {
        return -1;
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
        // Checked after each digit, so the value cannot overflow however long the text is. It also
        // ends the reading early: with a limit of 50, "99x" gives -2 before the x is seen.
        if (value > limit) {
            return -2;
        }
    }
    return value;
}

int ReadHexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsInterim(int status)
{
    // An interim answer is followed by another head on the same connection; 101 is not, since it
    // switches the protocol.
    return status >= 100 && status <= 199 && status != 101;
}

} // namespace

CHttpAnswerReader::CHttpAnswerReader(int maxHeadLength, int maxBodyLength)
    : m_maxHeadLength(maxHeadLength), m_maxBodyLength(maxBodyLength)
{}

long long CHttpAnswerReader::GetExpectedLength() const
{
    // A head of 200 bytes with a content length of 1000 gives 1200. The total is unknown before
    // the head is read and for a chunked body or one that runs to the close.
    return m_phase == kSizedBody || (m_phase == kDone && m_contentLength >= 0)
               ? m_headLength + m_contentLength
               : -1;
}

CHttpAnswerReader::State CHttpAnswerReader::Fail()
{
    m_phase = kBroken;
    return kFailed;
}

CHttpAnswerReader::State CHttpAnswerReader::RefuseBody()
{
    // A phase apart from kBroken, so the caller can still tell a body over the limit from a
    // malformed answer.
    m_phase = kOverBound;
    return kTooLong;
}

CHttpAnswerReader::State CHttpAnswerReader::Finish(int answerLength)
{
    m_phase = kDone;
    m_answerLength = answerLength;
    return kComplete;
}

CHttpAnswerReader::State CHttpAnswerReader::Read(CByteBuffer& buffer)
{
    switch (m_phase) {
    case kHead:
        return ReadHead(buffer);
    case kSizedBody:
        return ReadSizedBody(buffer);
    case kBodyToClose:
        // Such a body has no end of its own, so here it can only grow too long; ReadEnd is what
        // completes it.
        return buffer.GetLength() - m_headLength > m_maxBodyLength ? RefuseBody() : kNeedMore;
    case kChunkSize:
    case kChunkData:
    case kChunkDataEnd:
    case kTrailer:
        return ReadChunks(buffer);
    case kDone:
        return kComplete;
    case kOverBound:
        return kTooLong;
    case kBroken:
        break;
    }
    return kFailed;
}

CHttpAnswerReader::State CHttpAnswerReader::ReadEnd(CByteBuffer& buffer)
{
    const State state = Read(buffer);
    if (state != kNeedMore) {
        return state;
    }
    // The end of the stream completes only a body that has no length and no chunks. A head, sized
    // body or chunk sequence still waiting for bytes was cut short and fails.
    if (m_phase == kBodyToClose) {
        return Finish(buffer.GetLength());
    }
    return Fail();
}

CHttpAnswerReader::State CHttpAnswerReader::ReadHead(CByteBuffer& buffer)
{
    for (;;) {
        const int length = buffer.GetLength();
        // The end of the head may straddle the bytes read before.
        const int from = std::max(0, m_scan - static_cast<int>(kHeadEnd.size() - 1));
        // After 100 bytes searched without success the view starts at 97, so a terminator with
        // only its last byte new is found.
        const std::string_view fresh = ViewOf(buffer.GetData(), from, length);
        const std::size_t found = fresh.find(kHeadEnd);
        const std::size_t headBytes = found == std::string_view::npos ? fresh.size() : found;
        // The search stops at the end of the head, because body bytes behind it may well be zero.
        if (fresh.substr(0, headBytes).find('\0') != std::string_view::npos) {
            return Fail();
        }
        if (found == std::string_view::npos) {
            m_scan = length;
            // Interim heads already dropped count towards the same limit, so an endless run of
            // them fails too.
            return m_skipped + length > m_maxHeadLength ? Fail() : kNeedMore;
        }
        const int headLength = from + static_cast<int>(found + kHeadEnd.size());
        if (m_skipped + headLength > m_maxHeadLength) {
            return Fail();
        }
        const std::string_view head =
            ViewOf(buffer.GetData(), 0, headLength - static_cast<int>(kHeadEnd.size()));
        int status = 0;
        if (!CHttpHeadReader(head).ReadStatusLine(status) || status == 101) {
            return Fail();
        }
        if (!IsInterim(status)) {
            m_headLength = headLength;
            if (ReadFraming(head, status)) {
                // The buffer may already hold body bytes, even the whole answer, so the phase just
                // chosen reads them at once.
                return Read(buffer);
            }
            return m_overBound ? RefuseBody() : Fail();
        }
        // Dropping the interim head puts the next one at index 0, where the later offsets expect
        // it; the loop then searches the bytes already there.
        buffer.Discard(headLength, BUFFER_LOCKED);
        m_skipped += headLength;
        m_scan = 0;
    }
}

bool CHttpAnswerReader::ReadFraming(std::string_view head, int status)
{
    CHttpHeadReader reader(head);
    int ignored = 0;
    // Read again only to move this new reader past the status line to the first header.
    reader.ReadStatusLine(ignored);
    long long contentLength = -1;
    int transferCodings = 0;
    bool chunked = false;
    std::string_view name;
    std::string_view value;
    while (reader.ReadHeader(name, value)) {
        if (EqualsIgnoringCase(name, "Content-Length")) {
            const long long length = ReadDecimal(value, m_maxBodyLength);
            m_overBound = m_overBound || length == -2;
            // A repeated length is accepted when it agrees: 10 and 10 pass, 10 and 12 fail. A
            // length over the limit also fails here, and m_overBound makes ReadHead report it as
            // too long.
            if (length < 0 || (contentLength >= 0 && length != contentLength)) {
                return false;
            }
            contentLength = length;
        } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            ++transferCodings;
            chunked = EqualsIgnoringCase(value, "chunked");
        }
    }
    // Only chunked can be decoded here, and a length beside a coding is a contradiction.
    if (transferCodings > 1 || (transferCodings == 1 && (!chunked || contentLength >= 0))) {
        return false;
    }
    // These statuses have no body whatever the headers say. Length 0 is tested before chunked
    // below, so the answer ends with its head.
    if (status == 204 || status == 304) {
        contentLength = 0;
    }
    m_scan = m_headLength;
    if (contentLength >= 0) {
        m_contentLength = contentLength;
        m_phase = kSizedBody;
    } else if (chunked) {
        m_bodyEnd = m_headLength;
        m_phase = kChunkSize;
    } else {
        m_phase = kBodyToClose;
    }
    return true;
}

CHttpAnswerReader::State CHttpAnswerReader::ReadSizedBody(const CByteBuffer& buffer)
{
    const long long answerLength = m_headLength + m_contentLength;
    if (buffer.GetLength() < answerLength) {
        return kNeedMore;
    }
    return Finish(static_cast<int>(answerLength));
}

CHttpAnswerReader::State CHttpAnswerReader::ReadChunks(CByteBuffer& buffer)
{
    // The pointer stays valid through the loop because the steps only move bytes inside the block
    // and never grow the buffer.
    BYTE* data = buffer.GetData();
    const int length = buffer.GetLength();
    while (m_phase != kDone && m_phase != kBroken && ReadChunkStep(data, length)) {
    }
    if (m_phase == kBroken) {
        // The steps mark each failure as broken; one caused by the size limit is turned into the
        // over-bound phase here.
        return m_overBound ? RefuseBody() : kFailed;
    }
    // What is not read yet moves down behind the decoded body.
    const int unread = length - m_scan;
    // With a head of 100 bytes and the chunk "5\r\nhello\r\n", the data moves from 103 to 100,
    // m_bodyEnd becomes 105 and m_scan 110. Three unread bytes then move from 110 to 105, and the
    // buffer is cut to 108.
    if (m_scan > m_bodyEnd) {
        std::memmove(data + m_bodyEnd, data + m_scan, static_cast<std::size_t>(unread));
        buffer.Truncate(m_bodyEnd + unread);
        m_scan = m_bodyEnd;
    }
    return m_phase == kDone ? Finish(m_bodyEnd) : kNeedMore;
}

bool CHttpAnswerReader::ReadChunkStep(BYTE* data, int length)
{
    if (m_phase == kChunkData) {
        const int count = static_cast<int>(std::min<long long>(m_chunkLeft, length - m_scan));
        std::memmove(data + m_bodyEnd, data + m_scan, static_cast<std::size_t>(count));
        m_bodyEnd += count;
        m_scan += count;
        m_chunkLeft -= count;
        // False ends the loop in ReadChunks: the rest of this chunk has yet to arrive, and
        // m_chunkLeft remembers how much.
        if (m_chunkLeft > 0) {
            return false;
        }
        m_phase = kChunkDataEnd;
        return true;
    }
    const std::string_view rest = ViewOf(data, m_scan, length);
    if (m_phase == kChunkDataEnd) {
        if (rest.size() < kLineEnd.size()) {
            return false;
        }
        if (rest.substr(0, kLineEnd.size()) != kLineEnd) {
            Fail();
            return false;
        }
        m_scan += static_cast<int>(kLineEnd.size());
        m_phase = kChunkSize;
        return true;
    }
    const std::size_t end = rest.find(kLineEnd);
    const bool trailer = m_phase == kTrailer;
    // An unfinished line is measured by what has arrived, so a line that never ends is refused
    // instead of filling the buffer. Trailer lines are limited by their sum, not singly.
    const std::size_t lineLength = end == std::string_view::npos ? rest.size() : end;
    if ((!trailer && lineLength > kMaxChunkLineLength) ||
        (trailer && m_trailerLength + static_cast<long long>(lineLength) > m_maxHeadLength)) {
        Fail();
        return false;
    }
    if (end == std::string_view::npos) {
        return false;
    }
    m_scan += static_cast<int>(end + kLineEnd.size());
    if (trailer) {
        // Trailer fields are not used; the empty line ends the answer.
        m_trailerLength += static_cast<int>(end + kLineEnd.size());
        if (end == 0) {
            m_phase = kDone;
        }
        return true;
    }
    if (!ReadChunkSize(rest.substr(0, end))) {
        Fail();
        return false;
    }
    return true;
}

bool CHttpAnswerReader::ReadChunkSize(std::string_view line)
{
    long long size = 0;
    std::size_t i = 0;
    for (; i < line.size() && ReadHexDigit(line[i]) >= 0; ++i) {
        size = size * 16 + ReadHexDigit(line[i]);
        // Tested after each digit, before the next multiplication could overflow: "1A" goes from 1
        // to 26.
        if (size > m_maxBodyLength) {
            m_overBound = true;
            return false;
        }
    }
    // Digits, then nothing or blanks and the extensions, which are not used.
    const std::string_view after = TrimHttpBlanks(line.substr(i));
    if (i == 0 || (!after.empty() && after.front() != ';')) {
        return false;
    }
    // The limit covers all chunks together: with 1000 allowed and 900 decoded, a chunk of 200 is
    // refused before its data is read.
    if (static_cast<long long>(m_bodyEnd - m_headLength) + size > m_maxBodyLength) {
        m_overBound = true;
        return false;
    }
    m_chunkLeft = size;
    // A chunk of size 0 is the last one and has no data, so the trailer lines follow directly.
    m_phase = size == 0 ? kTrailer : kChunkData;
    return true;
}
