// SBlogMenuPickerResult: what the blog menu picker hands back (to the write screen and the photo
// list): the menu touched, or none when the member left it with the back button.
#pragma once

#include "service/xml/BlogMenuRecord.h"

#include <optional>

struct SBlogMenuPickerResult
{
    std::optional<CBlogMenuRecord> menu; // none: nothing chosen
};
