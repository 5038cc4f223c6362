// CLaunchArgs: the argument objects a launch fills, one of each kind. The notification launcher
// and the start screen each keep one set and refill it for every launch; the screens opened copy
// what they need. A set outlives the screens it opened (the home factory may hold its home
// argument), so its owner keeps it for the rest of the run.
#pragma once

#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/DiaryItemArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"

struct CLaunchArgs
{
    CHmydHomeArg home;
    CBoardItemArg boardItem;
    CBoardListArg boardList;
    CDiaryItemArg diaryItem;
    CBlogHomeArg blogHome;
    CBlogPostArg blogPost;
    CGuestbookArg guestbook;
};
