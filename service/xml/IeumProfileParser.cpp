/*
 * Maps the profile answer one element to one field of CIeumProfileResult, without entry buffers or
 * commits, since a profile holds no list.
 */
#include "service/xml/IeumProfileParser.h"

#include "service/xml/IeumProfileResult.h"

CIeumProfileParser::CIeumProfileParser()
{
    using R = CIeumProfileResult;
    AddContainer("data");
    AddText("hp_id", &R::hp_id);
    AddText("relation_name", &R::relation_name);
    AddText("door_img", &R::door_img);
    AddText("propyl_type", &R::propyl_type);
    AddText("bopen", &R::bopen);
    AddText("profile_name", &R::profile_name);
    AddText("profile_sex", &R::profile_sex);
    // The open flags are plain text rows like the values they belong to. Nothing here compares the
    // two: profile_birthday is stored whatever profile_birthopen says, and evaluating the flag is
    // left to the reader of the result.
    AddText("profile_birthopen", &R::profile_birthopen);
    AddText("profile_birthday", &R::profile_birthday);
    AddText("profile_emailopen", &R::profile_emailopen);
    AddText("profile_email", &R::profile_email);
    AddText("profile_bloodopen", &R::profile_bloodopen);
    AddText("profile_blood", &R::profile_blood);
    AddText("profile_home_telephoneopen", &R::profile_home_telephoneopen);
    AddText("profile_home_telephone", &R::profile_home_telephone);
    AddText("profile_cellphone_open", &R::profile_cellphone_open);
    AddText("profile_cellphone", &R::profile_cellphone);
    AddText("profile_hmyd_address", &R::profile_hmyd_address);
}
