/*
 * Fetches either the bytes behind a URL or an install package by its file name. Whether m_url is
 * empty decides which, both when Build writes the message and when OnResponse reads the answer, so
 * the URL must not change between the two. The bytes of a URL go into m_result in memory; a
 * package goes through SavePackage to the upgrade folder. SetAppId supplies the file name that the
 * package path and the saved file share.
 */
#include "service/api/DownloadRequest.h"

#include "platform/Error.h"
#include "platform/File.h"
#include "platform/WholeFile.h"
#include "platform/WideString.h"
#include "service/http/RequestEncoding.h"
#include "service/http/ServiceHosts.h"

namespace {

struct InstallPackage
{
    const WCHAR* appId;
    const WCHAR* programName;
    const WCHAR* fileName;
};

constexpr InstallPackage kPackages[] = {
    {u"W61PC10", u"PiloContact", u"PiloContact.CAB"},
    {u"W61MO10", u"MobileOrivo", u"MobileOrivo.CAB"},
    {u"W61TP10", u"TunePlayer", u"TunePlayer.cab"},
    {u"W61ST10", u"SnapTool", u"SnapTool.CAB"},
};

// The length of "http://".
constexpr int kSchemeLength = 7;
constexpr int kPicturePort = 8080;

// A name that stays inside its folder: not empty, no separator or drive, no "." or "..", none of
// the characters a file name cannot hold.
bool IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name == u"." || name == u"..") {
        return false;
    }
    for (int i = 0; i < name.GetLength(); ++i) {
        const WCHAR c = name[i];
        if (c < 0x20 || c == u'\\' || c == u'/' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
            c == u'<' || c == u'>' || c == u'|') {
            return false;
        }
    }
    return true;
}

// Makes the folder and each folder above it; folders that exist are fine.
bool MakeFolders(const CString& folder)
{
    // Starting at 1 keeps a leading backslash from counting as the end of a folder name. "\My
    // Storage\Program Files" is made in two steps: "\My Storage", then the whole text.
    for (int i = 1; i <= folder.GetLength(); ++i) {
        if (i < folder.GetLength() && folder[i] != u'\\') {
            continue;
        }
        const CString part = folder.Left(i);
        if (!CreateDirectoryW(part.GetString(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return false;
        }
    }
    return true;
}

// True when the answer announced no length, or all of it arrived.
bool HasWholeBody(const CHttpResponse& response)
{
    const WCHAR* announced = response.GetHeader(u"CONTENT-LENGTH");
    if (announced == nullptr) {
        return true;
    }
    // A header that does not start with a number counts as 0 and so never matches a body that has
    // bytes.
    return _wtol(announced) == response.GetBodyLength();
}

} // namespace

bool CDownloadRequest::Build(CHttpRequest* message)
{
    if (message == nullptr) {
        return false;
    }
    SetImageFlag(1);
    CString host;
    CString path;
    int id = kIdPicture;
    if (!m_url.IsEmpty()) {
        SplitUrl(m_url, host, path);
    } else {
        host = GetServiceHost();
        path = CString(u"down/") + EncodePathValue(m_packageFile);
        id = kIdPackage;
    }
    int port = 80;
    const ServiceHostSettings hosts = GetServiceHostSettings();
    // Only the configured picture host is exchanged for its address and port 8080; any other host
    // keeps its name and port 80.
    if (!hosts.pictureHost.IsEmpty() && host == hosts.pictureHost) {
        host = hosts.pictureAddress;
        port = kPicturePort;
    }
    SetRequestId(id);
    message->Reset();
    message->SetHost(host.GetString());
    message->SetPath(path.GetString());
    message->SetPort(port);
    message->SetMethod(HTTP_GET);
    message->SetUserAgent(GetUserAgent().GetString());
    // A picture URL may name any host (diary texts carry them); the key is not theirs to see.
    if (IsServiceHost(host.GetString())) {
        // The host tested is the one after the exchange above, so for a picture host URL it is the
        // picture address that decides whether the key is sent.
        message->SetAuthHeader(GetAuthToken().GetString());
    }
    return true;
}

int CDownloadRequest::OnResponse(CHttpResponse* response)
{
    // Both results are reset before any check, so a null, failed or empty answer leaves neither
    // the bytes of the download before nor a set saved flag.
    m_result.Clear();
    m_packageSaved = 0;
    if (response == nullptr) {
        return 0;
    }
    // Only a null response returns 0. A failed check, an empty body and an unsaved package all
    // return 1, so the return value does not tell whether the download worked.
    if (CheckResponse(*response) != 0) {
        return 1;
    }
    if (response->GetBodyLength() <= 0) {
        return 1;
    }
    if (!m_url.IsEmpty()) {
        m_result.SetBytes(response->GetBodyData(), response->GetBodyLength());
    } else if (SavePackage(*response)) {
        m_packageSaved = 1;
    } else {
        SetStatus(kStatusNotSaved);
    }
    return 1;
}

bool CDownloadRequest::SavePackage(const CHttpResponse& response)
{
    // Both tests run before any folder is made, so a package refused here leaves no trace in the
    // storage.
    if (!IsPlainFileName(m_packageFile) || !HasWholeBody(response)) {
        return false;
    }
    const CString folder(kPackageFolder);
    // The constant ends in a backslash. It is cut off because MakeFolders would otherwise try the
    // last folder twice, once without the backslash and once with it.
    if (!MakeFolders(folder.Left(folder.GetLength() - 1))) {
        return false;
    }
    const CString path = folder + m_packageFile;
    // Written beside it first: a failed write leaves the earlier package as it was.
    return WriteWholeFile(response.GetBodyData(), static_cast<unsigned>(response.GetBodyLength()),
                          path.GetString());
}

bool CDownloadRequest::SetAppId(CString appId)
{
    for (const InstallPackage& package : kPackages) {
        if (appId == package.appId) {
            m_packageFile = package.fileName;
            m_programName = package.programName;
            // The loop ends at the first match; an unknown id also reaches the return below, so
            // true does not mean that the id was found.
            break;
        }
    }
    return true;
}

void CDownloadRequest::SplitUrl(const CString& url, CString& host, CString& path)
{
    host.Empty();
    path.Empty();
    // Once the scheme is cut off, "host/a/b.jpg" gives the host "host" and the path "a/b.jpg". The
    // path has no leading slash, like the "down/" path that Build makes for a package.
    const CString rest = url.Mid(kSchemeLength);
    const int slash = rest.Find(u'/');
    if (slash < 0) {
        return;
    }
    host = rest.Left(slash);
    path = rest.Mid(slash + 1);
}

CString* CDownloadRequest::GetTextPlace(int place)
{
    return TextAt(place, {&m_url, &m_packageFile, &m_programName, &m_unused});
}
