// CRequestStream: writes a request out a block at a time: its bytes gather in a buffer, a file
// part of its body is read straight into that buffer's free room, and each full block (and at
// the end what is left) is handed to the drain, which sends the buffer's bytes and empties it.
// However large the files, the request never takes more memory than one block.
#pragma once

#include "platform/Types.h"
#include "service/http/ByteBuffer.h"
#include "service/http/HttpBodyParts.h"

#include <functional>

class CRequestStream
{
public:
    static constexpr int kBlockSize = 64 * 1024;

    // Given the buffer holding up to a block; empties it and tells whether it could take its bytes.
    using Drain = std::function<bool(CByteBuffer& buffer)>;

    CRequestStream(CByteBuffer& buffer, Drain drain, int blockSize = kBlockSize);

    // False once a drain failed, a file could not give its bytes or the buffer could not grow;
    // nothing more is written then.
    bool Write(const BYTE* bytes, int count);
    bool WriteBody(const CHttpBodyParts& body);
    // Drains what the buffer holds.
    bool Finish();

private:
    bool WriteFile(const HttpBodyPart& part);
    // The buffer's room before the block is full, draining a full block first; 0 on failure.
    int GetRoom();

    CByteBuffer& m_buffer;
    Drain m_drain;
    int m_blockSize;
    bool m_failed = false;
};
