// Writes the image resource file: an SQLite database with one table RES whose row id is the
// image id, its first column the encoded image and its second column the image's length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using sqlite3 = struct sqlite3;
using sqlite3_stmt = struct sqlite3_stmt;

namespace resgen {

class CResourceFileWriter
{
public:
    CResourceFileWriter() = default;
    ~CResourceFileWriter();
    CResourceFileWriter(const CResourceFileWriter&) = delete;
    CResourceFileWriter& operator=(const CResourceFileWriter&) = delete;

    // Starts a new file at path (written under a temporary name until Finish).
    bool Create(const std::string& path, std::string* error);
    bool Add(int id, const std::vector<std::uint8_t>& bytes, std::string* error);
    // Commits, closes and moves the file into place.
    bool Finish(std::string* error);

private:
    void Close();
    bool Fail(std::string* error, const std::string& what);

    sqlite3* m_database = nullptr;    // owned
    sqlite3_stmt* m_insert = nullptr; // owned
    std::string m_path;
    std::string m_temporaryPath;
};

} // namespace resgen
