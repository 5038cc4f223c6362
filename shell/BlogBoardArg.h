// CBlogBoardArg: a board of a blog (a menu, one of its folders or all of them, and a page of its
// posts): the board the blog folder selection screen hands back to the post list that opened it
// (its kind EBlogFolderResultKind::Chosen, which the post list does not need to read: the type says
// it). Clear asks for the first page of the whole menu.
#pragma once

#include "shell/BlogMenuArg.h"

using CBlogBoardArg = CBlogMenuArg<1>;
