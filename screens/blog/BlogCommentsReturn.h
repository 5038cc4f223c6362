// SBlogCommentsReturn: what the blog comments' delete mode hands the comment list below it when it
// closes: the page the list shows again, from the service.
#pragma once

struct SBlogCommentsReturn
{
    int page = 1;
};
