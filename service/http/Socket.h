// CSocket: a Winsock stream socket with a receive buffer and a send buffer.
//
// Every wait of the socket can have a limit: connecting with a time-out goes through a
// non-blocking connect and a select, the receive side waits through SelectReadable with the
// caller's milliseconds, and a blocking handle given a time-out of its own (SetTimeout) waits
// at most that long for room to send (Flush). A cancel attached to the thread
// (platform/NetCancel.h) ends any of these waits at once. The receive buffer has a limit too
// (SetReceiveLimit): a chunk that would pass it fails the receive instead of growing the buffer.
#pragma once

#include "platform/CString.h"
#include "platform/Winsock.h"
#include "service/http/ByteBuffer.h"
#include "service/http/SocketAddress.h"

class CSocket
{
public:
    static constexpr int kChunkSize = 0x2000;
    static constexpr int kDefaultTimeout = 2000;

    CSocket();
    virtual ~CSocket();
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    virtual void Reset();
    // The handle is borrowed from now on: this object never closes it.
    virtual void Detach();
    virtual void Attach(SOCKET handle);
    virtual bool Create();
    virtual void Close();
    virtual bool Bind(int port);
    virtual bool Listen(int backlog);
    virtual bool Accept(CSocket& other);
    virtual bool ConnectAddress(const CSocketAddress& address);
    // The host as a dotted address or a name. With a time-out above 0 the connect waits at most
    // that many milliseconds; otherwise as long as the platform's stack does.
    virtual bool Connect(const WCHAR* host, int port, int timeout);
    virtual bool IsReadable();
    virtual bool WaitReadable();
    // One receive straight into the receive buffer, of at most the room it has after making room
    // for a chunk (so at least a chunk, unless the limit is nearer); -1 on failure, on a closed
    // peer in blocking mode (HasPeerClosed then tells it apart), or when the buffer is full.
    virtual int ReceiveChunk();
    virtual int SendText(const WCHAR* text);
    virtual int QueueBytes(const BYTE* bytes, int count);
    // Sends from the send buffer and discards what went; returns what was sent, SOCKET_ERROR on
    // a failure. A blocking handle without a time-out of its own (as Create leaves it) makes one
    // send of everything held, which waits as long as the platform's send does; in non-blocking
    // mode one send takes what the platform takes at once. A blocking handle with a time-out
    // (SetTimeout) waits at most that long for room (SOCKET_ERROR when none came), then sends
    // what the room takes without waiting again: the caller flushes again for the rest, each
    // wait counted from the last progress.
    virtual int Flush();

    // Waits at most the milliseconds for the socket to be readable or to fail; the outcome is
    // kept for IsReadable. False without a handle.
    bool SelectReadable(int milliseconds);
    void ApplyBlockingMode();
    SOCKET GetHandle() const { return m_handle; }
    bool IsConnected() const { return m_connected; }
    // True when the last ReceiveChunk ended because the peer closed the connection in order.
    bool HasPeerClosed() const { return m_peerClosed; }
    const CString& GetPeer() const { return m_peer; }
    int GetPort() const { return m_port; }
    void SetNonBlocking(bool nonBlocking) { m_nonBlocking = nonBlocking; }
    void SetAutoFlush(bool autoFlush) { m_autoFlush = autoFlush; }
    void SetTimeout(int milliseconds) { m_timeout = milliseconds; }
    int GetTimeout() const { return m_timeout; }
    void SetReceiveLimit(int bytes) { m_receiveBuffer.SetLimit(bytes); }
    CByteBuffer& GetReceiveBuffer() { return m_receiveBuffer; }
    const BYTE* GetReceiveBufferData() const { return m_receiveBuffer.GetData(); }
    int GetReceiveBufferLength() const { return m_receiveBuffer.GetLength(); }
    CByteBuffer& GetSendBuffer() { return m_sendBuffer; }

private:
    bool ConnectTo(const CSocketAddress& address, int timeout);
    bool WaitConnected(int timeout);
    // Waits at most the milliseconds for the handle to be writable (or to fail, as a connect
    // reports it); true when it is writable.
    bool SelectWritable(int timeout);
    // One send of the bytes held, as Flush describes it; the send buffer is locked.
    int SendHeld();

    CSocketAddress m_address;
    CByteBuffer m_receiveBuffer;
    CByteBuffer m_sendBuffer;
    SOCKET m_handle = INVALID_SOCKET; // owned unless borrowed
    CString m_peer;
    int m_port = 0;
    bool m_borrowed = false;
    bool m_nonBlocking = false;
    bool m_autoFlush = true;
    bool m_connected = false;
    bool m_peerClosed = false;
    int m_chunkSize = kChunkSize;
    int m_timeout = kDefaultTimeout;
    fd_set m_readSet;
    fd_set m_errorSet;
};

// The peer address of a connected handle as "a.b.c.d" and its port.
bool GetPeerAddress(SOCKET handle, CString& peer, int& port);
