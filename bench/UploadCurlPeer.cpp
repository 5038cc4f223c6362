/*
 * Prepares one curl transfer in the constructor and repeats it for each Upload. The handle, form,
 * header list and answer stay together in State because curl keeps using them between calls.
 * Collect gathers the response body, and Upload judges the result by curl's code, the HTTP status
 * and the body's length. Without a handle, Upload returns false.
 */
#include "UploadCurlPeer.h"

#include <curl/curl.h>

struct CUploadCurlPeer::State
{
    CURL* handle = nullptr;        // owned
    curl_mime* form = nullptr;     // owned
    curl_slist* headers = nullptr; // owned
    std::string answer;
};

namespace {

// curl may deliver the body in several pieces, so each is appended; returning a count other than
// the one given makes curl abort the transfer.
size_t Collect(char* bytes, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(bytes, size * count);
    return size * count;
}

} // namespace

CUploadCurlPeer::CUploadCurlPeer(int port, const std::string& hostPath) : m_state(new State)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_state->handle = curl_easy_init();
    if (m_state->handle == nullptr) {
        return;
    }
    CURL* handle = m_state->handle;
    const std::string url =
        "http://127.0.0.1:" + std::to_string(port) + "/common/E2/Mobile/upload_photo_tool_OvPhone.asp";
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // No "Expect: 100-continue": the server answers only once the whole request is in, so curl
    // would wait a second for an interim answer before every body.
    for (const char* header : {"Accept: image/jpeg, */*", "AUTH-ORIVO: KEY-9", "Expect:"}) {
        m_state->headers = curl_slist_append(m_state->headers, header);
    }
    // curl copies the URL string but not this list, which must therefore live as long as the
    // handle uses it.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_state->headers);
    m_state->form = curl_mime_init(handle);
    curl_mimepart* part = curl_mime_addpart(m_state->form);
    curl_mime_name(part, "file");
    curl_mime_filedata(part, hostPath.c_str());
    curl_mime_type(part, "image/jpeg");
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, m_state->form);
    // One connection per upload, as the program's client makes it.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &m_state->answer);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, 60000L);
}

CUploadCurlPeer::~CUploadCurlPeer()
{
    // The handle goes before the form and headers it refers to. Both are null if no handle was
    // made, which their free functions accept.
    if (m_state->handle != nullptr) {
        curl_easy_cleanup(m_state->handle);
    }
    curl_mime_free(m_state->form);
    curl_slist_free_all(m_state->headers);
    curl_global_cleanup();
}

bool CUploadCurlPeer::Upload(std::size_t answerBodyLength)
{
    if (m_state->handle == nullptr) {
        return false;
    }
    // Collect only appends, so a leftover answer would spoil the length check.
    m_state->answer.clear();
    const CURLcode code = curl_easy_perform(m_state->handle);
    long status = 0;
    curl_easy_getinfo(m_state->handle, CURLINFO_RESPONSE_CODE, &status);
    return code == CURLE_OK && status == 200 && m_state->answer.size() == answerBodyLength;
}
