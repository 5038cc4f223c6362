// A loopback server for the tests of a client's send: it takes the bytes of one request only when
// the test asks it to, on the test's own thread, through a small receive buffer, so that a client
// that sends more than it has been taken soon finds no room to send.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CMeteredReader
{
public:
    CMeteredReader();
    ~CMeteredReader();
    CMeteredReader(const CMeteredReader&) = delete;
    CMeteredReader& operator=(const CMeteredReader&) = delete;

    std::uint16_t GetPort() const { return m_port; }
    // Takes count more bytes of the request, accepting its connection first; false when the
    // connection ended before them or they did not come within the patience.
    bool Take(std::size_t count);
    // Takes the rest of the request (its head's Content-Length tells where it ends), then
    // answers 200 with the body "ok".
    bool TakeRestAndAnswer();

private:
    bool Accept();
    // One receive of at most `most` bytes, waiting at most the patience; false at the end.
    bool Receive(std::size_t most);
    void ReadRequestLength();

    int m_listen = -1;     // owned
    int m_connection = -1; // owned
    std::uint16_t m_port = 0;
    std::size_t m_taken = 0;
    std::vector<char> m_bytes = std::vector<char>(256 * 1024);
    std::string m_head; // the first bytes taken, as far as the head's end
    // The head's and the body's length, once the head has been taken; -1 before.
    long long m_requestLength = -1;
};
