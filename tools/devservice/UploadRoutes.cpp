// The upload hosts: album and diary photos (172), blog pictures one at a time (173) or two to
// ten at a time (174). The answers are in the phone's code page, each with an XML declaration,
// as the upload hosts answer. Every upload is kept under a new attachment name, which the
// writes (117, 126, 141) then name.
#include "Routes.h"

#include "FormText.h"
#include "Secrets.h"
#include "XmlWriter.h"

namespace devservice {

namespace {

constexpr std::size_t kMaxBlogFiles = 10;

bool IsPicture(std::string_view bytes)
{
    const auto starts = [&bytes](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    return starts("\xFF\xD8\xFF") || starts("\x89PNG") || starts("GIF8") || starts("BM");
}

std::string ExtensionOf(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("\\/");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::string();
    }
    return std::string(path.substr(dot + 1));
}

struct StoredUpload
{
    std::string name;
    std::string filename; // UTF-8
    long long size = 0;
};

// Keeps every picture among the files of the part name; false (nothing kept) when one of them
// is not a picture or there is none.
bool StoreUploads(CCallContext& call, std::string_view field, std::vector<StoredUpload>& stored)
{
    std::vector<const UploadedFile*> files;
    for (const UploadedFile& file : call.GetFiles()) {
        if (file.field == field && !file.content.empty()) {
            if (!IsPicture(file.content)) {
                return false;
            }
            files.push_back(&file);
        }
    }
    if (files.empty()) {
        return false;
    }
    CDatabase& db = call.GetDb();
    CTransaction transaction(db);
    for (const UploadedFile* file : files) {
        StoredUpload upload;
        upload.name = "u" + MakeRandomHex(8);
        // The phone writes the file name in its code page.
        upload.filename = IsValidUtf8(file->filename) ? file->filename : Cp949ToUtf8(file->filename);
        upload.size = static_cast<long long>(file->content.size());
        db.Run("INSERT INTO uploads(name, member, filename, bytes, written) VALUES(?, ?, ?, ?, ?)",
               {upload.name, call.GetMember(), upload.filename, file->content, call.GetStamp()});
        stored.push_back(std::move(upload));
    }
    transaction.Commit();
    return true;
}

CAnswer UploadAnswer(CXmlWriter& xml)
{
    CAnswer answer = XmlAnswer(Utf8ToCp949(xml.Finish()));
    answer.contentType = "text/xml; charset=euc-kr";
    return answer;
}

CAnswer PhotoUpload(CCallContext& call)
{
    std::vector<StoredUpload> stored;
    if (!StoreUploads(call, "file", stored)) {
        return StatusAnswer(400, "사진 파일이 아닙니다.");
    }
    CXmlWriter xml;
    xml.WriteDeclaration("euc-kr");
    xml.Open("data");
    for (const StoredUpload& upload : stored) {
        // The attachment name first: values before it are not kept by the reader.
        xml.Open("attach")
            .Element("attachnm", upload.name)
            .Element("filename", upload.filename)
            .Element("extension", ExtensionOf(upload.filename))
            .Element("mimetype", "image/jpeg")
            .Element("attachsize", upload.size)
            .Close();
    }
    return UploadAnswer(xml);
}

// The blog of the query's id when it is the caller's own.
bool IsOwnBlog(CCallContext& call)
{
    const std::string id = call.GetQuery("id");
    return call.GetDb().QueryNumber(
               "SELECT count(*) FROM blogs WHERE (blog_id = ?1 OR owner = ?1) AND owner = ?2",
               {id, call.GetMember()}) != 0;
}

CAnswer BlogUploadOne(CCallContext& call)
{
    if (!IsOwnBlog(call)) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    std::vector<StoredUpload> stored;
    if (!StoreUploads(call, "upload", stored) || stored.size() != 1) {
        return StatusAnswer(400, "사진 파일이 아닙니다.");
    }
    CXmlWriter xml;
    xml.WriteDeclaration("euc-kr");
    xml.Open("result")
        .Element("errcode", "0")
        .Open("formdata")
        .Element("attachname", stored.front().name)
        .Element("attachsize", stored.front().size);
    return UploadAnswer(xml);
}

CAnswer BlogUploadSeveral(CCallContext& call)
{
    if (!IsOwnBlog(call)) {
        return StatusAnswer(403, answer_text::kNotAllowed);
    }
    std::vector<StoredUpload> stored;
    if (!StoreUploads(call, "upload", stored) || stored.size() > kMaxBlogFiles) {
        return StatusAnswer(400, "사진 파일이 아닙니다.");
    }
    CXmlWriter xml;
    xml.WriteDeclaration("euc-kr");
    xml.Open("response").Element("auth", "ok").Element("target_url", call.GetPictureUrl("upload/"));
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // A size belongs to the name after it.
        xml.Element("attach_size" + number, stored[i].size).Element("attach_nm" + number, stored[i].name);
    }
    return UploadAnswer(xml);
}

} // namespace

void AddUploadRoutes(CRouter& router)
{
    router.Add(HostKind::PhotoUpload, "POST", "common/E2/Mobile/upload_photo_tool_OvPhone.asp",
               Access::Member, PhotoUpload);
    router.Add(HostKind::BlogUpload, "POST", "upload_mo.xfs", Access::Member, BlogUploadOne);
    router.Add(HostKind::BlogUpload, "POST", "upload.xfs", Access::Member, BlogUploadSeveral);
}

} // namespace devservice
