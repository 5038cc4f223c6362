// The drawing recipe of an image: a name followed by key=value settings ("tab icon=bell").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace resgen {

class CArtRecipe
{
public:
    explicit CArtRecipe(std::string_view text);

    const std::string& GetName() const { return m_name; }
    // The value of a setting, or the fallback when it is not given.
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback) const;

private:
    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_settings;
};

} // namespace resgen
