// CHttpAnswerReader: tells, from the bytes received so far, where an answer ends, the way
// HTTP/1.1 frames it:
// - interim answers (status 1xx but 101) before the real one are skipped;
// - the head ends at the first "\r\n\r\n"; a zero byte before it, a head longer than the bound
//   (interim heads included), or a first line that is no status line fails;
// - 204 and 304 have no body; a body of "Transfer-Encoding: chunked" is decoded; a body of
//   "Content-Length" has that many bytes; without either the body runs to the close;
// - the answer fails for a Content-Length that is not a plain decimal number, for two that
//   differ, for one beside a Transfer-Encoding, for a transfer coding other than chunked and for
//   a malformed chunk;
// - a body longer than the bound (announced, or found so while it arrives) ends the reading with
//   the head alone (kTooLong): the bytes past it are never waited for.
//
// The reader works in the receive buffer itself: interim answers are taken off its front and a
// chunked body is decoded in place, so once the answer is complete the buffer begins with its
// head followed by the body as used; bytes received past the answer stay behind it.
#pragma once

#include "service/http/ByteBuffer.h"

#include <string_view>

class CHttpAnswerReader
{
public:
    enum State
    {
        kNeedMore,
        kComplete,
        kFailed,
        // The body is longer than the bound; the head is at the front of the buffer.
        kTooLong,
    };

    CHttpAnswerReader(int maxHeadLength, int maxBodyLength);

    // Reads the bytes the buffer holds beyond those already read.
    State Read(CByteBuffer& buffer);
    // The peer closed the connection after the bytes read so far: complete only for a body
    // that runs to the close.
    State ReadEnd(CByteBuffer& buffer);

    // Once complete: the length of the head and the body at the front of the buffer.
    int GetAnswerLength() const { return m_answerLength; }
    // Once too long: the length of the head at the front of the buffer.
    int GetHeadLength() const { return m_headLength; }
    // The length of head and body once a Content-Length has told it, else -1.
    long long GetExpectedLength() const;

private:
    enum Phase
    {
        kHead,
        kSizedBody,
        kBodyToClose,
        kChunkSize,
        kChunkData,
        kChunkDataEnd,
        kTrailer,
        kDone,
        kBroken,
        kOverBound,
    };

    State ReadHead(CByteBuffer& buffer);
    // Takes the head of the final answer: its status and headers decide how the body is framed.
    bool ReadFraming(std::string_view head, int status);
    State ReadSizedBody(const CByteBuffer& buffer);
    State ReadChunks(CByteBuffer& buffer);
    // One step of the chunked body from the scan position; false when more bytes are needed or
    // the reader failed.
    bool ReadChunkStep(BYTE* data, int length);
    bool ReadChunkSize(std::string_view line);
    State Fail();
    State RefuseBody();
    State Finish(int answerLength);

    int m_maxHeadLength;
    int m_maxBodyLength;
    Phase m_phase = kHead;
    // Where reading goes on in the buffer.
    int m_scan = 0;
    // Bytes of interim heads taken off the buffer, counted against the head bound.
    int m_skipped = 0;
    int m_headLength = 0;
    long long m_contentLength = -1;
    // The end of the body decoded so far, and what is left of the current chunk.
    int m_bodyEnd = 0;
    long long m_chunkLeft = 0;
    int m_trailerLength = 0;
    int m_answerLength = 0;
    // Set while reading the framing or a chunk size: the length read is over the bound.
    bool m_overBound = false;
};
