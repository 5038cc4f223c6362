// CLiveLink: what a callback that may run after its target is gone (a message box closed, a menu
// item chosen) holds instead of the target's address. The target embeds a link made with itself;
// the callback gets the link's number as its user value and asks Find for the target, which is
// null once the link (and so the target) has been destroyed. UI thread only.
#pragma once

#include <cstdint>

class CLiveLink
{
public:
    explicit CLiveLink(void* target);
    ~CLiveLink();
    CLiveLink(const CLiveLink&) = delete;
    CLiveLink& operator=(const CLiveLink&) = delete;

    // The user value to hand a callback.
    void* GetUserValue() const;
    // The target of the link whose user value this is, or null when that link is gone.
    static void* Find(void* userValue);
    template <typename T>
    static T* FindAs(void* userValue)
    {
        return static_cast<T*>(Find(userValue));
    }

private:
    void* m_target; // not owned: the object that embeds the link
    std::uintptr_t m_number;
};
