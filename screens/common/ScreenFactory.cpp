#include "screens/common/ScreenFactory.h"

#include "platform/CString.h"
#include "platform/DebugOutput.h"

#include <cctype>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace {

std::unordered_map<std::type_index, std::any>& Makers()
{
    static std::unordered_map<std::type_index, std::any> makers;
    return makers;
}

// The opening's name as written in the program: its mangled name's first name ("12SHomeOpening":
// "SHomeOpening"), or the mangled name as it is.
std::string ReadableName(const std::type_info& type)
{
    const std::string mangled = type.name();
    std::size_t digits = 0;
    while (digits < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[digits])) != 0) {
        ++digits;
    }
    if (digits == 0) {
        return mangled;
    }
    const std::size_t length = std::stoul(mangled.substr(0, digits));
    return mangled.substr(digits, length);
}

} // namespace

namespace screen_registry {

std::any Put(const std::type_info& opening, std::any maker)
{
    auto& makers = Makers();
    std::any replaced;
    const auto found = makers.find(opening);
    if (found != makers.end()) {
        replaced = std::move(found->second);
        makers.erase(found);
    }
    if (maker.has_value()) {
        makers.emplace(opening, std::move(maker));
    }
    return replaced;
}

const std::any* Find(const std::type_info& opening)
{
    const auto& makers = Makers();
    const auto found = makers.find(opening);
    return found != makers.end() ? &found->second : nullptr;
}

void SayUnregistered(const std::type_info& opening)
{
    CString line;
    line.Format(u"%S: no screen factory installed\n", ReadableName(opening).c_str());
    OutputDebugStringW(line);
}

} // namespace screen_registry

void ClearScreenRegistry()
{
    Makers().clear();
}
