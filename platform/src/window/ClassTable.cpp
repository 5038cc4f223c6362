/*
 * Keeps the window classes in one list behind a mutex and compares names with _wcsicmp. Entries
 * are shared and constant, so a class handed out by Find stays valid after Unregister.
 */
#include "window/ClassTable.h"

#include "window/BuiltInClasses.h"

#include "platform/WideString.h"

namespace platform {

CClassTable& CClassTable::GetInstance()
{
    static CClassTable table;
    return table;
}

CClassTable::CClassTable()
{
    // Needs no lock: this runs while GetInstance initialises its static, which C++ lets one thread
    // do.
    for (const CWindowClass& builtIn : GetBuiltInClasses()) {
        m_classes.push_back(std::make_shared<const CWindowClass>(builtIn));
    }
}

bool CClassTable::Register(const CWindowClass& windowClass)
{
    std::lock_guard lock(m_mutex);
    // Check and insertion share one lock, so two threads cannot both add a name.
    if (FindLocked(windowClass.name)) {
        return false;
    }
    m_classes.push_back(std::make_shared<const CWindowClass>(windowClass));
    return true;
}

bool CClassTable::Unregister(const std::u16string& name)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_classes.begin(); it != m_classes.end(); ++it) {
        if (_wcsicmp((*it)->name.c_str(), name.c_str()) == 0) {
            m_classes.erase(it);
            return true;
        }
    }
    return false;
}

std::shared_ptr<const CWindowClass> CClassTable::Find(const std::u16string& name) const
{
    std::lock_guard lock(m_mutex);
    return FindLocked(name);
}

// The caller holds m_mutex.
std::shared_ptr<const CWindowClass> CClassTable::FindLocked(const std::u16string& name) const
{
    for (const auto& windowClass : m_classes) {
        if (_wcsicmp(windowClass->name.c_str(), name.c_str()) == 0) {
            return windowClass;
        }
    }
    return nullptr;
}

} // namespace platform
