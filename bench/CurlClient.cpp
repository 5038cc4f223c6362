#include "CurlClient.h"

#include <curl/curl.h>

struct CCurlClient::State
{
    std::string url;
    curl_slist* headers = nullptr; // owned
};

namespace {

size_t Collect(char* bytes, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(bytes, size * count);
    return size * count;
}

} // namespace

CCurlClient::CCurlClient(const std::string& url, const std::vector<std::string>& headers) : m_state(new State)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_state->url = url;
    for (const std::string& header : headers) {
        m_state->headers = curl_slist_append(m_state->headers, header.c_str());
    }
}

CCurlClient::~CCurlClient()
{
    curl_slist_free_all(m_state->headers);
    curl_global_cleanup();
}

long CCurlClient::Get(std::string& body)
{
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        return 0;
    }
    curl_easy_setopt(curl, CURLOPT_URL, m_state->url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, m_state->headers);
    // One connection per exchange, as the program's client makes it.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return code == CURLE_OK ? status : 0;
}
