/*
 * Turns the tab-separated catalogue text into checked rows and an index from image id to row. Load
 * reads a file and hands its text to Parse, which checks each line as it goes and stops at the
 * first error. References from one image to another are checked only after the last line, since
 * they may point to later rows. Find looks ids up through the index, and IsComplete uses it to
 * look for gaps, which Parse itself accepts.
 */
#include "Catalogue.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace resgen {

namespace {

// The order matters: the header must match it exactly, and Parse reads the fields by these
// positions.
constexpr const char* kColumns[] = {"id",    "width", "height", "kind", "state",   "text",
                                    "asked", "over",  "format", "art",  "used_by", "note"};
constexpr std::size_t kColumnCount = std::size(kColumns);

// Empty fields are kept, so the count is always one more than the number of tabs: "a", two tabs
// and "b" give three fields. The views point into the line and copy nothing.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// The whole text must be a number: an empty string, "12px" or a value too large for long gives no
// result. Base 16 requires the 0x prefix, which is removed because from_chars does not accept it.
std::optional<long> ParseNumber(std::string_view text, int base = 10)
{
    if (base == 16) {
        if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
            return std::nullopt;
        }
        text.remove_prefix(2);
    }
    long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The text column writes a line break as the two characters backslash and n.
std::string UnescapeText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only this pair is converted. Any other backslash is copied as it stands, including one
        // at the very end, and the format has no way to write a literal backslash followed by n.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Returns false in every case so that a caller can report and leave in one statement; error may be
// null.
bool Fail(std::string* error, std::size_t lineNumber, const std::string& message)
{
    if (error != nullptr) {
        *error = "line " + std::to_string(lineNumber) + ": " + message;
    }
    return false;
}

} // namespace

// Words that are neither "raw" nor a 0x number are skipped, so "raw 0xFF 12" gives -1 and 255.
// Order and repeats are kept.
std::vector<long> SImageRow::GetAskedColours() const
{
    std::vector<long> colours;
    std::istringstream words(asked);
    std::string word;
    while (words >> word) {
        if (word == "raw") {
            colours.push_back(-1);
        } else if (const auto value = ParseNumber(word, 16)) {
            colours.push_back(*value);
        }
    }
    return colours;
}

std::optional<SOver> ParseOver(std::string_view text)
{
    SOver over;
    if (text == "alpha") {
        return over;
    }
    if (text.starts_with("colour:")) {
        const auto value = ParseNumber(text.substr(7), 16);
        // The sign test is needed because from_chars accepts a minus after the removed prefix, as
        // in "0x-5".
        if (!value || *value < 0 || *value > 0xFFFFFF) {
            return std::nullopt;
        }
        over.kind = SOver::EKind::Colour;
        over.colorRef = static_cast<unsigned>(*value);
        return over;
    }
    if (text.starts_with("image:")) {
        text.remove_prefix(6);
        const std::size_t at = text.find('@');
        // Searching from the @ onwards ignores a comma before it. For "12@30,40" the @ is at 2 and
        // the comma at 5, which gives id 12, x 30 and y 40.
        const std::size_t comma = text.find(',', at == std::string_view::npos ? 0 : at);
        if (at == std::string_view::npos || comma == std::string_view::npos) {
            return std::nullopt;
        }
        const auto id = ParseNumber(text.substr(0, at));
        const auto x = ParseNumber(text.substr(at + 1, comma - at - 1));
        const auto y = ParseNumber(text.substr(comma + 1));
        // The id is not range-checked here; Parse rejects an unknown one when Find returns null
        // for it.
        if (!id || !x || !y || *x < 0 || *y < 0) {
            return std::nullopt;
        }
        over.kind = SOver::EKind::Image;
        over.imageId = static_cast<int>(*id);
        over.x = static_cast<int>(*x);
        over.y = static_cast<int>(*y);
        return over;
    }
    return std::nullopt;
}

// Each call starts from an empty catalogue. After a failure the rows accepted so far remain, so
// the contents are meaningful only when this returns true.
bool CCatalogue::Parse(std::string_view text, std::string* error)
{
    m_rows.clear();
    m_indexById.assign(kImageCount, -1);
    bool headerSeen = false;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so that error messages match the
        // line numbers of the file.
        ++lineNumber;
        // Accepts Windows line endings, whose carriage return would otherwise end up in the last
        // field.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto fields = SplitTabs(line);
        if (fields.size() != kColumnCount) {
            return Fail(error, lineNumber,
                        "expected " + std::to_string(kColumnCount) + " tab-separated fields");
        }
        // The first line that is neither blank nor a comment has to be the header; only later ones
        // are rows.
        if (!headerSeen) {
            for (std::size_t i = 0; i < kColumnCount; ++i) {
                if (fields[i] != kColumns[i]) {
                    return Fail(error, lineNumber, std::string("header column ") + kColumns[i] + " expected");
                }
            }
            headerSeen = true;
            continue;
        }
        SImageRow row;
        const auto id = ParseNumber(fields[0]);
        const auto width = ParseNumber(fields[1]);
        const auto height = ParseNumber(fields[2]);
        if (!id || *id < 0 || *id >= kImageCount) {
            return Fail(error, lineNumber, "id outside 0 to 1083");
        }
        if (!width || !height || *width < 1 || *height < 1 || *width > 480 || *height > 800) {
            return Fail(error, lineNumber, "size outside 1 x 1 to 480 x 800");
        }
        row.id = static_cast<int>(*id);
        row.width = static_cast<int>(*width);
        row.height = static_cast<int>(*height);
        // These assignments copy the views into strings, so the rows do not depend on the text,
        // which in Load is a temporary.
        row.kind = fields[3];
        row.state = fields[4];
        row.text = UnescapeText(fields[5]);
        row.asked = fields[6];
        const auto over = ParseOver(fields[7]);
        if (!over) {
            return Fail(error, lineNumber, "over is not alpha, colour:0xBBGGRR or image:ID@x,y");
        }
        row.over = *over;
        row.format = fields[8];
        row.art = fields[9];
        row.usedBy = fields[10];
        row.note = fields[11];
        if (row.format != "png" && row.format != "jpeg") {
            return Fail(error, lineNumber, "format is not png or jpeg");
        }
        if (row.format == "jpeg" && row.over.kind == SOver::EKind::Alpha) {
            return Fail(error, lineNumber, "a JPEG image cannot keep transparency");
        }
        if (row.kind.empty() || row.art.empty()) {
            return Fail(error, lineNumber, "kind and art are required");
        }
        // Rows of kind "neutral" may leave these fields empty.
        if (row.IsUsed() && (row.state.empty() || row.asked.empty() || row.usedBy.empty())) {
            return Fail(error, lineNumber,
                        "a used image needs a state, the colours it is asked on and its users");
        }
        // Catches an asked field that has text but no word GetAskedColours understands; one valid
        // word is enough to pass.
        if (row.IsUsed() && row.GetAskedColours().empty()) {
            return Fail(error, lineNumber, "asked lists no colour");
        }
        if (m_indexById[static_cast<std::size_t>(row.id)] != -1) {
            return Fail(error, lineNumber, "id " + std::to_string(row.id) + " appears twice");
        }
        // Taken before push_back, so the current size is the position the new row will get.
        m_indexById[static_cast<std::size_t>(row.id)] = static_cast<int>(m_rows.size());
        m_rows.push_back(std::move(row));
    }
    if (!headerSeen) {
        return Fail(error, lineNumber, "no header row");
    }
    // The image underneath must itself be composed over a plain colour. That makes it opaque and
    // rules out chains, cycles and an image drawn over itself. The covered part must also fit: a
    // row 100 wide at x = 50 needs an image at least 150 wide.
    for (const auto& row : m_rows) {
        if (row.over.kind == SOver::EKind::Image) {
            const SImageRow* under = Find(row.over.imageId);
            if (under == nullptr || under->over.kind != SOver::EKind::Colour ||
                row.over.x + row.width > under->width || row.over.y + row.height > under->height) {
                // Rows do not remember their line, so 0 is passed and the message names the id
                // instead.
                return Fail(error, 0,
                            "image " + std::to_string(row.id) +
                                " is drawn over a missing, transparent or too small part of another image");
            }
        }
    }
    return true;
}

bool CCatalogue::Load(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error != nullptr) {
            *error = "cannot read " + path;
        }
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

// The empty index covers a catalogue that has not been parsed yet. The pointer refers into m_rows,
// so it must not be kept across another Parse or Load.
const SImageRow* CCatalogue::Find(int id) const
{
    if (id < 0 || id >= kImageCount || m_indexById.empty()) {
        return nullptr;
    }
    const int index = m_indexById[static_cast<std::size_t>(id)];
    return index < 0 ? nullptr : &m_rows[static_cast<std::size_t>(index)];
}

// Stops at the lowest missing id. Looking for gaps is enough, because Parse already refuses an id
// that appears twice.
bool CCatalogue::IsComplete(std::string* error) const
{
    for (int id = 0; id < kImageCount; ++id) {
        if (Find(id) == nullptr) {
            if (error != nullptr) {
                *error = "id " + std::to_string(id) + " has no row";
            }
            return false;
        }
    }
    return true;
}

} // namespace resgen
