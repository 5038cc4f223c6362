/*
 * Performs blocking GETs through one libcurl easy handle that the constructor sets up and each
 * later call reuses. The setters change options on that handle, so they affect the GETs that
 * follow. When no handle could be made, the setters do nothing and a GET returns 0.
 */
#include "CurlClient.h"

#include <curl/curl.h>

struct CCurlClient::State
{
    // libcurl keeps only pointers to both lists, so they must outlive the handle's use of them.
    CURL* handle = nullptr;          // owned
    curl_slist* headers = nullptr;   // owned
    curl_slist* connectTo = nullptr; // owned
};

namespace {

size_t Collect(char* bytes, size_t size, size_t count, void* out)
{
    // Called once per received piece, so it appends; returning any other count would make libcurl
    // abort the transfer.
    static_cast<std::string*>(out)->append(bytes, size * count);
    return size * count;
}

} // namespace

CCurlClient::CCurlClient(const std::string& url, const std::vector<std::string>& headers) : m_state(new State)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (const std::string& header : headers) {
        m_state->headers = curl_slist_append(m_state->headers, header.c_str());
    }
    m_state->handle = curl_easy_init();
    if (m_state->handle == nullptr) {
        return;
    }
    curl_easy_setopt(m_state->handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_state->handle, CURLOPT_HTTPHEADER, m_state->headers);
    // One connection per exchange, as the program's client makes it.
    curl_easy_setopt(m_state->handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(m_state->handle, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(m_state->handle, CURLOPT_TIMEOUT_MS, 60000L);
    // A receive buffer of 512 KB instead of 16 KB: fewer receives for long answers.
    curl_easy_setopt(m_state->handle, CURLOPT_BUFFERSIZE, 512L * 1024);
}

CCurlClient::~CCurlClient()
{
    // The handle goes first because it still points to the lists freed below.
    if (m_state->handle != nullptr) {
        curl_easy_cleanup(m_state->handle);
    }
    curl_slist_free_all(m_state->headers);
    curl_slist_free_all(m_state->connectTo);
    curl_global_cleanup();
}

void CCurlClient::SetUrl(const std::string& url)
{
    if (m_state->handle != nullptr) {
        curl_easy_setopt(m_state->handle, CURLOPT_URL, url.c_str());
    }
}

void CCurlClient::ConnectAllTo(const std::string& addressAndPort)
{
    if (m_state->handle == nullptr) {
        return;
    }
    curl_slist_free_all(m_state->connectTo);
    m_state->connectTo = curl_slist_append(nullptr, ("::" + addressAndPort).c_str());
    curl_easy_setopt(m_state->handle, CURLOPT_CONNECT_TO, m_state->connectTo);
}

void CCurlClient::SetBodyLimit(long long bytes)
{
    if (m_state->handle != nullptr) {
        curl_easy_setopt(m_state->handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bytes));
    }
}

long CCurlClient::Get(std::string& body)
{
    m_bodyRefused = false;
    if (m_state->handle == nullptr) {
        return 0;
    }
    body.clear();
    curl_easy_setopt(m_state->handle, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(m_state->handle);
    m_bodyRefused = code == CURLE_FILESIZE_EXCEEDED;
    long status = 0;
    curl_easy_getinfo(m_state->handle, CURLINFO_RESPONSE_CODE, &status);
    // A transfer that breaks off after a 200 head still yields 0, though body may already hold
    // part of the answer.
    return code == CURLE_OK ? status : 0;
}
