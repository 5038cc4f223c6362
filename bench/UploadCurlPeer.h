// The upload benchmark's peer: libcurl posting a photo as multipart/form-data with one easy
// handle kept for every upload, the file read by libcurl itself (curl_mime_filedata) as it sends.
// Kept apart so that the benchmark's own file never sees the host's socket headers beside the
// platform's Winsock.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class CUploadCurlPeer
{
public:
    // Posts to the loopback port the file at the host path, in a part named as the program names
    // its part, with the program's Accept and key headers.
    CUploadCurlPeer(int port, const std::string& hostPath);
    ~CUploadCurlPeer();
    CUploadCurlPeer(const CUploadCurlPeer&) = delete;
    CUploadCurlPeer& operator=(const CUploadCurlPeer&) = delete;

    // One upload on a new connection; true when it was answered 200 with a body of the length
    // expected.
    bool Upload(std::size_t answerBodyLength);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
