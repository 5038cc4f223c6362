// CSocket: a Winsock stream socket with a receive buffer and a send buffer.
//
// Every wait of the socket has a limit: connecting with a time-out goes through a
// non-blocking connect and a select, and the receive side waits through SelectReadable with
// the caller's milliseconds. A cancel attached to the thread (platform/NetCancel.h) ends any
// of these waits at once. The receive buffer has a limit too (SetReceiveLimit): a chunk that
// would pass it fails the receive instead of growing the buffer.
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
