// CNewsEntryView: how the news screen reads one post of a friend's news.
#pragma once

#include "platform/CString.h"

class CNewsEntryView
{
public:
    virtual ~CNewsEntryView() = default;

    // Empties the whole entry behind the view.
    virtual void Clear() = 0;
    virtual CString GetServiceGroup() const = 0;
    virtual CString GetService() const = 0;
    virtual CString GetTitle() const = 0;
    virtual CString GetWriteTime() const = 0;
    virtual int GetPostSeq() const = 0;
};
