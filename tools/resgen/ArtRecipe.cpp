/*
 * Splits a recipe text at whitespace into a name, the first word, and settings, the later ones.
 * The getters search these in order on each call.
 */
#include "ArtRecipe.h"

#include <charconv>
#include <sstream>

namespace resgen {

CArtRecipe::CArtRecipe(std::string_view text)
{
    std::istringstream words{std::string(text)};
    words >> m_name;
    std::string word;
    while (words >> word) {
        // The first '=' splits, so "a=b=c" gives key "a" and value "b=c".
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            m_settings.emplace_back(word, "");
        } else {
            m_settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        }
    }
}

std::string CArtRecipe::Get(std::string_view key, std::string_view fallback) const
{
    for (const auto& [name, value] : m_settings) {
        // The earliest of repeated keys wins.
        if (name == key) {
            return value;
        }
    }
    return std::string(fallback);
}

int CArtRecipe::GetInt(std::string_view key, int fallback) const
{
    const std::string value = Get(key);
    int number = 0;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number: "12px" gives the fallback.
    if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size()) {
        return fallback;
    }
    return number;
}

} // namespace resgen
