// CBlogCommentsReturn: what the blog comments' delete mode hands the comment list below it when it
// closes: the page the list shows again, from the service. It travels as its own type, so the list
// never reads an opening argument as a return.
#pragma once

#include "ui/NavArg.h"

class CBlogCommentsReturn : public CNavArg
{
public:
    void Clear() override { m_page = 1; }

    int m_page = 1;
};
