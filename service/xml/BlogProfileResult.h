// CBlogProfileResult: The profile of a blog's owner.
// Clear empties every field, so nothing of the member read before survives into the next answer.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Carries one profile as plain public fields, which CBlogProfileParser fills by element name.
// Apart from two numbers the values are kept as text, unconverted, so dates and codes have to be
// interpreted by the reader.
class CBlogProfileResult : public CApiRecord
{
public:
    // The fields hold personal details such as phone numbers and addresses, so a field added to
    // the class must be added here too, or one member's value could appear under another.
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
        fid_fnm.Empty();
        nickname.Empty();
        content.Empty();
        blunar = 0;
        cate_cd = 0;
        todayis.Empty();
        intro.Empty();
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
    // Filled from its own element and separate from bloodcd; neither is derived from the other.
    CString blood;
    CString hmyd_open;
    CString hmyd_id;
    CString image;
    CString fid_fnm;
    CString nickname;
    CString content;
    int blunar = 0;
    int cate_cd = 0;
    CString todayis;
    CString intro;
};
