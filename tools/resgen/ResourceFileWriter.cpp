/*
 * Builds the SQLite file under a temporary name and renames it to the final path as the last step.
 * The calls go Create, then Add for each image, then Finish; they share one transaction and one
 * prepared insert. When a call fails, cleanup is left to the destructor, which closes what is
 * still open and deletes the temporary file.
 */
#include "ResourceFileWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

namespace resgen {

CResourceFileWriter::~CResourceFileWriter()
{
    Close();
    if (!m_temporaryPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_temporaryPath, ignored);
    }
}

void CResourceFileWriter::Close()
{
    // The statement goes first, because sqlite3_close refuses to close a database that still has
    // one. Clearing both pointers lets the destructor call this again after Finish.
    if (m_insert != nullptr) {
        sqlite3_finalize(m_insert);
        m_insert = nullptr;
    }
    if (m_database != nullptr) {
        sqlite3_close(m_database);
        m_database = nullptr;
    }
}

bool CResourceFileWriter::Fail(std::string* error, const std::string& what)
{
    if (error != nullptr) {
        *error =
            what + (m_database != nullptr ? std::string(": ") + sqlite3_errmsg(m_database) : std::string());
    }
    return false;
}

bool CResourceFileWriter::Create(const std::string& path, std::string* error)
{
    m_path = path;
    m_temporaryPath = path + ".new";
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
    if (failure) {
        return Fail(error, "cannot create the folder of " + path);
    }
    // A file left by an interrupted run would already hold RES and make CREATE TABLE fail.
    std::filesystem::remove(m_temporaryPath, failure);
    if (sqlite3_open(m_temporaryPath.c_str(), &m_database) != SQLITE_OK) {
        return Fail(error, "cannot create " + m_temporaryPath);
    }
    const char* schema = "PRAGMA journal_mode=OFF;"
                         "CREATE TABLE RES (IMAGE BLOB, LENGTH INTEGER);"
                         "BEGIN;";
    if (sqlite3_exec(m_database, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Fail(error, "cannot create the table RES");
    }
    if (sqlite3_prepare_v2(m_database, "INSERT INTO RES (_ROWID_, IMAGE, LENGTH) VALUES (?, ?, ?)", -1,
                           &m_insert, nullptr) != SQLITE_OK) {
        return Fail(error, "cannot prepare the insert");
    }
    return true;
}

bool CResourceFileWriter::Add(int id, const std::vector<std::uint8_t>& bytes, std::string* error)
{
    if (m_insert == nullptr) {
        return Fail(error, "the file is not open");
    }
    sqlite3_bind_int(m_insert, 1, id);
    // SQLITE_STATIC makes SQLite read the vector in place, so the binding is cleared before
    // returning to the caller.
    sqlite3_bind_blob(m_insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    sqlite3_bind_int(m_insert, 3, static_cast<int>(bytes.size()));
    // A repeated id fails here, since row ids are unique.
    const int result = sqlite3_step(m_insert);
    sqlite3_reset(m_insert);
    sqlite3_clear_bindings(m_insert);
    if (result != SQLITE_DONE) {
        return Fail(error, "cannot store image " + std::to_string(id));
    }
    return true;
}

bool CResourceFileWriter::Finish(std::string* error)
{
    if (m_database == nullptr) {
        return Fail(error, "the file is not open");
    }
    if (sqlite3_exec(m_database, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Fail(error, "cannot commit");
    }
    Close();
    std::error_code failure;
    std::filesystem::rename(m_temporaryPath, m_path, failure);
    if (failure) {
        return Fail(error, "cannot move the file to " + m_path);
    }
    // With the name cleared, the destructor has nothing to delete.
    m_temporaryPath.clear();
    return true;
}

} // namespace resgen
