// CDownloadRequest: the bytes behind a URL (id 171: pictures, the captcha picture) or, without
// a URL, an install package of the program family from the service host (id 175), saved into
// "\My Storage\Program Files\Quenta\Upgrade\". Both answers go to the URL cache's picture table.
// Places: 1 the URL, 2 the package's file name, 3 the program's name, 4 not used, 5 the result.
//
// The member's key goes only to the service's own hosts. A package is saved only under a plain
// file name inside the upgrade folder and only when all its announced bytes arrived; a package
// that cannot be saved gives the status kStatusNotSaved and leaves the package of an earlier
// download as it was. An answer without bytes saves nothing (IsPackageSaved tells).
#pragma once

#include "service/api/ApiRequest.h"
#include "service/api/DownloadResult.h"

class CDownloadRequest : public CApiRequest
{
public:
    static constexpr int kIdPicture = 171;
    static constexpr int kIdPackage = 175;
    // The package arrived but was not saved (incomplete, an unusable name, a failed write).
    static constexpr int kStatusNotSaved = -998;
    static constexpr const WCHAR* kPackageFolder = u"\\My Storage\\Program Files\\Quenta\\Upgrade\\";
    // The most bytes of a picture: a phone camera's largest photo is some 3 MB and the service
    // sends pictures sized for phones, so a picture over this is none the program could use.
    static constexpr int kPictureBodyLimit = 8 * 1024 * 1024;
    // The most bytes of an install package.
    static constexpr int kPackageBodyLimit = 32 * 1024 * 1024;

    bool Build(CHttpRequest* message) override;
    int OnResponse(CHttpResponse* response) override;
    CApiRecord* GetResult() override { return &m_result; }
    int GetAnswerBodyLimit() const override
    {
        return m_url.IsEmpty() ? kPackageBodyLimit : kPictureBodyLimit;
    }
    CDownloadResult& GetDownload() { return m_result; }

    // Package and program name of a known application id; any other id leaves both. True.
    bool SetAppId(CString appId);
    // The file name a package is saved under in the upgrade folder.
    const CString& GetPackageFile() const { return m_packageFile; }
    // True when the last answer's package was saved whole.
    bool IsPackageSaved() const { return m_packageSaved != 0; }
    // Drops the first seven characters (the length of "http://", whatever they are); the host
    // is the text up to the next "/", the path the text after it. Without a "/" both are empty.
    static void SplitUrl(const CString& url, CString& host, CString& path);

    // A null text stores an empty one where not told otherwise.
    bool SetUrl(const WCHAR* url) { return SetTextOrEmpty(1, url); }
    // The package URL the version answer names: kept, not sent (a package comes from the
    // service host by its file name).
    bool SetPackageUrl(const WCHAR* url) { return SetTextOrEmpty(4, url); }

protected:
    CString* GetTextPlace(int place) override;
    CApiRecord* GetRecordPlace(int place) override { return place == 5 ? &m_result : nullptr; }

private:
    bool SavePackage(const CHttpResponse& response);

    CString m_url;
    CString m_packageFile;
    CString m_programName;
    CString m_unused;
    CDownloadResult m_result;
    int m_packageSaved = 0;
};
