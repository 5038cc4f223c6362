// The catalogue of the image resource file (catalogue.tsv): one row per image id with its
// size, its role (kind, state, text), how the program asks for it and how it is drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resgen {

// How the art of an image is composed: kept transparent, made opaque over a colour, or made
// opaque over a part of another image of the catalogue.
struct SOver
{
    enum class EKind
    {
        Alpha,
        Colour,
        Image,
    };
    EKind kind = EKind::Alpha;
    unsigned colorRef = 0; // EKind::Colour: COLORREF 0x00BBGGRR
    int imageId = -1;      // EKind::Image
    int x = 0;             // EKind::Image: the part of that image under this one
    int y = 0;
};

struct SImageRow
{
    int id = -1;
    int width = 0;
    int height = 0;
    std::string kind;
    std::string state;
    std::string text;
    std::string asked;
    SOver over;
    std::string format; // "png" or "jpeg"
    std::string art;
    std::string usedBy;
    std::string note;

    // Ids that no screen uses are catalogued with the kind "neutral".
    bool IsUsed() const { return kind != "neutral"; }
    // The colours the program asks the image on, as COLORREF values; -1 stands for undecoded.
    std::vector<long> GetAskedColours() const;
};

class CCatalogue
{
public:
    // The number of images in the resource file: ids 0 to 1083.
    static constexpr int kImageCount = 1084;

    // Reads the catalogue text. On failure returns false and says which line is wrong.
    bool Parse(std::string_view text, std::string* error);
    bool Load(const std::string& path, std::string* error);

    const std::vector<SImageRow>& GetRows() const { return m_rows; }
    // The row of an id, or null.
    const SImageRow* Find(int id) const;
    // True when every id from 0 to kImageCount - 1 has exactly one row; otherwise says which.
    bool IsComplete(std::string* error) const;

private:
    std::vector<SImageRow> m_rows;
    std::vector<int> m_indexById; // row index per id, -1 when missing
};

// Reads the "over" column: "alpha", "colour:0xBBGGRR" or "image:ID@x,y".
std::optional<SOver> ParseOver(std::string_view text);

} // namespace resgen
