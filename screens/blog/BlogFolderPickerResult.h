// SBlogFolderPickerResult: what the blog folder picker hands back to the write screen: the folder
// touched, or none when the member left it with the back button.
#pragma once

#include "service/xml/BlogFolderRecord.h"

#include <optional>

struct SBlogFolderPickerResult
{
    std::optional<CBlogFolderRecord> folder; // none: nothing chosen
};
