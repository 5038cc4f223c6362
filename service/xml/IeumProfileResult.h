// CIeumProfileResult: A friend's profile. Each open flag is a field of its own, apart from the value it
// qualifies.
// Clear empties every field, so nothing of the member read before survives into the next answer.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CIeumProfileResult : public CApiRecord
{
public:
    void Clear() override
    {
        hp_id.Empty();
        relation_name.Empty();
        propyl_type.Empty();
        door_img.Empty();
        bopen.Empty();
        profile_name.Empty();
        profile_sex.Empty();
        profile_birthopen.Empty();
        profile_birthday.Empty();
        profile_emailopen.Empty();
        profile_email.Empty();
        profile_bloodopen.Empty();
        profile_blood.Empty();
        profile_home_telephoneopen.Empty();
        profile_home_telephone.Empty();
        profile_cellphone_open.Empty();
        profile_cellphone.Empty();
        profile_hmyd_address.Empty();
    }

    CString hp_id;
    CString relation_name;
    CString propyl_type;
    CString door_img;
    CString bopen;
    CString profile_name;
    CString profile_sex;
    CString profile_birthopen;
    CString profile_birthday;
    CString profile_emailopen;
    CString profile_email;
    CString profile_bloodopen;
    CString profile_blood;
    CString profile_home_telephoneopen;
    CString profile_home_telephone;
    CString profile_cellphone_open;
    CString profile_cellphone;
    CString profile_hmyd_address;
};
