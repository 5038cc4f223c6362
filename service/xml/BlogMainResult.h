// CBlogMainResult: A blog's main page: the owner's profile, the home index, the recent pictures,
// posts and comments, and the menus.
// Clear empties every field, so nothing of the member read before survives into the next answer.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogMainMenuItem.h"
#include "service/xml/BlogRecentCommentItem.h"
#include "service/xml/BlogRecentImageItem.h"
#include "service/xml/BlogRecentPostItem.h"

// Gathers a whole main page in one object: the owner's values and visitor counts as single fields,
// and the pictures, posts, comments and menus as four lists held by value. The parser writes the
// single fields as their elements arrive and adds to a list when an item ends, so the record is
// filled step by step and is complete only after the whole answer has been read.
class CBlogMainResult : public CApiRecord
{
public:
    // A field added to this class needs a line here too, or an answer that omits it would show the
    // previous owner's value.
    void Clear() override
    {
        yard_title.Empty();
        yard_domain.Empty();
        name.Empty();
        bloodcd.Empty();
        gendercd.Empty();
        email.Empty();
        hphone.Empty();
        wphone.Empty();
        hcellphone.Empty();
        postcode.Empty();
        haddress.Empty();
        haddress2.Empty();
        bopensearch.Empty();
        birth.Empty();
        firstlogin.Empty();
        lastlogin.Empty();
        blood.Empty();
        hmyd_open.Empty();
        hmyd_id.Empty();
        image.Empty();
        nickname.Empty();
        content.Empty();
        blunar = 0;
        cate_cd = 0;
        todayis.Empty();
        intro.Empty();
        photoview_use_yn.Empty();
        total_visitor_cnt = 0;
        new_visitor_cnt = 0;
        // The lists only grow while an answer is read, so without this a second page would be
        // appended to the first.
        recent_images.RemoveAll();
        recent_posts.RemoveAll();
        recent_comments.RemoveAll();
        menus.RemoveAll();
    }

    CString yard_title;
    CString yard_domain;
    CString name;
    CString bloodcd;
    CString gendercd;
    CString email;
    CString hphone;
    CString wphone;
    CString hcellphone;
    CString postcode;
    CString haddress;
    CString haddress2;
    CString bopensearch;
    CString birth;
    CString firstlogin;
    CString lastlogin;
    CString blood;
    CString hmyd_open;
    CString hmyd_id;
    // Written only from the profile section; pictures of the recent list keep their own image.
    CString image;
    CString nickname;
    // Also from the profile only; the text of a recent comment is in that comment's entry.
    CString content;
    int blunar = 0;
    int cate_cd = 0;
    CString todayis;
    CString intro;
    CString photoview_use_yn;
    int total_visitor_cnt = 0;
    int new_visitor_cnt = 0;
    CSimpleArray<CBlogRecentImageItem> recent_images;
    CSimpleArray<CBlogRecentPostItem> recent_posts;
    CSimpleArray<CBlogRecentCommentItem> recent_comments;
    CSimpleArray<CBlogMainMenuItem> menus;
};
