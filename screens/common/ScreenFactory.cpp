/*
 * Keeps the map from an opening's type to its type-erased maker, which the header's templates fill
 * through Put and read through Find, and a separate list of the opening types the program asks
 * for.
 */
#include "screens/common/ScreenFactory.h"

#include "platform/CString.h"
#include "platform/DebugOutput.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<std::type_index, std::any>& Makers()
{
    static std::unordered_map<std::type_index, std::any> makers;
    return makers;
}

// Local to the function so that it exists at the first call: NoteAskedFor runs while globals are
// initialised, in no fixed order between source files.
std::vector<const std::type_info*>& OpeningsAskedFor()
{
    static std::vector<const std::type_info*> openings;
    return openings;
}

} // namespace

namespace screen_registry {

// The type's name as written in the program ("12SHomeOpening": "SHomeOpening"), or the mangled
// name when it cannot be read.
std::string ReadableName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable != nullptr ? std::string(readable.get()) : std::string(type.name());
}

// An empty maker only removes the entry. The old one is moved out before the erase destroys it.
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

// The pointer lasts until the entry is replaced or cleared.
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

const std::vector<const std::type_info*>& GetOpeningsAskedFor()
{
    return OpeningsAskedFor();
}

// The result only lets kAskedFor be initialised by a call.
bool NoteAskedFor(const std::type_info& opening)
{
    OpeningsAskedFor().push_back(&opening);
    return true;
}

} // namespace screen_registry

void ClearScreenRegistry()
{
    Makers().clear();
}
