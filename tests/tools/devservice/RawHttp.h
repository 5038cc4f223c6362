// Plain HTTP exchanges with the stand-in over a socket of the test's own, with exactly the
// headers the test writes: for the admin path, whose callers are told apart by their headers,
// and for connections that send nothing at all.
#pragma once

#include <string>

// A connection to 127.0.0.1:port, closed with the object.
class CRawConnection
{
public:
    explicit CRawConnection(int port);
    ~CRawConnection();
    CRawConnection(const CRawConnection&) = delete;
    CRawConnection& operator=(const CRawConnection&) = delete;

    bool IsConnected() const { return m_connected; }

    // Sends the request and reads until the server closes (it answers one request per
    // connection) or nothing comes for `seconds`; the bytes read.
    std::string Exchange(const std::string& request, int seconds = 20);

private:
    int m_socket;
    bool m_connected = false;
};

// The status of an HTTP answer's first line; 0 when there is none.
int GetRawStatus(const std::string& answer);
// The body of an HTTP answer (after its head).
std::string GetRawBody(const std::string& answer);
