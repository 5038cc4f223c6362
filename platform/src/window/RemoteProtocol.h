// What the copies of the program say to each other about their windows, over a local stream
// socket: one request, one reply, then the connection closes.
//
// A request names an operation, a message with its two numbers, and for WM_COPYDATA the
// number and the bytes of the block. Numbers travel little-endian in fixed widths; a block is
// at most kLargestPayload bytes, and anything longer or malformed ends the connection.
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ERemoteOperation : std::uint32_t
{
    Describe = 1, // answer with the window's class and title
    Raise = 2,    // bring the window to the front
    Post = 3,     // post a message with plain numbers
    Send = 4,     // send a message (WM_COPYDATA with its block, or plain numbers) and answer its result
};

constexpr std::size_t kLargestPayload = 1 << 20;

struct CRemoteRequest
{
    ERemoteOperation operation = ERemoteOperation::Describe;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    ULONG_PTR copyNumber = 0;
    std::vector<BYTE> payload;
};

struct CRemoteReply
{
    bool accepted = false;
    LRESULT result = 0;
    std::u16string className;
    std::u16string title;
};

bool WriteRemoteRequest(int socket, const CRemoteRequest& request);
bool ReadRemoteRequest(int socket, CRemoteRequest* request);
bool WriteRemoteReply(int socket, const CRemoteReply& reply);
bool ReadRemoteReply(int socket, CRemoteReply* reply);

// Connects to a published window's socket; -1 (errno set) when nobody listens there.
int ConnectToWindowSocket(const std::string& path, int timeoutMs);
// Ends a blocking read or write on the socket after this many milliseconds.
void SetSocketTimeout(int socket, int timeoutMs);

// The 16 hex digits that stand for a class name or title in file names (case-folded, so that
// names that FindWindowW takes for equal give the same key).
std::string NameKey(const std::u16string& name);

} // namespace platform
