#include "screens/common/LiveLink.h"

#include <unordered_map>

namespace {

// Live links by number. Numbers are never reused, so a stale number finds nothing.
std::unordered_map<std::uintptr_t, void*>& Links()
{
    static std::unordered_map<std::uintptr_t, void*> links;
    return links;
}

std::uintptr_t g_nextNumber = 1;

} // namespace

CLiveLink::CLiveLink(void* target) : m_target(target), m_number(g_nextNumber++)
{
    Links()[m_number] = m_target;
}

CLiveLink::~CLiveLink()
{
    Links().erase(m_number);
}

void* CLiveLink::GetUserValue() const
{
    return reinterpret_cast<void*>(m_number);
}

void* CLiveLink::Find(void* userValue)
{
    const auto found = Links().find(reinterpret_cast<std::uintptr_t>(userValue));
    return found != Links().end() ? found->second : nullptr;
}
