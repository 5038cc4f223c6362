// The registered window classes of the process, found by name without regard to case or
// instance. The built-in classes ("EDIT" and the device's own) are there from the first use,
// which may come from a static initialiser before the program's entry.
#pragma once

#include "window/WindowClass.h"

#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class CClassTable
{
public:
    static CClassTable& GetInstance();

    // Returns false when a class of that name exists.
    bool Register(const CWindowClass& windowClass);
    bool Unregister(const std::u16string& name);
    std::shared_ptr<const CWindowClass> Find(const std::u16string& name) const;

private:
    CClassTable();
    std::shared_ptr<const CWindowClass> FindLocked(const std::u16string& name) const;

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<const CWindowClass>> m_classes;
};

} // namespace platform
