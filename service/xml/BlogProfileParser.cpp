/*
 * Maps the elements of a profile answer straight onto the fields of CBlogProfileResult. There is
 * no entry and no commit, because the answer describes one profile and nothing is collected into a
 * list.
 */
#include "service/xml/BlogProfileParser.h"

#include "service/xml/BlogProfileResult.h"

CBlogProfileParser::CBlogProfileParser()
{
    using R = CBlogProfileResult;
    AddContainer("profile");
    AddText("yard_title", &R::yard_title);
    AddText("yard_domain", &R::yard_domain);
    AddText("name", &R::name);
    AddText("gendercd", &R::gendercd);
    AddText("bloodcd", &R::bloodcd);
    AddText("email", &R::email);
    AddText("hphone", &R::hphone);
    AddText("wphone", &R::wphone);
    AddText("hcellphone", &R::hcellphone);
    AddText("postcode", &R::postcode);
    AddText("haddress", &R::haddress);
    AddText("haddress2", &R::haddress2);
    AddText("bopensearch", &R::bopensearch);
    AddText("birth", &R::birth);
    AddText("firstlogin", &R::firstlogin);
    AddText("lastlogin", &R::lastlogin);
    AddText("blood", &R::blood);
    AddText("hmyd_open", &R::hmyd_open);
    AddText("hmyd_id", &R::hmyd_id);
    AddText("image", &R::image);
    AddText("fid_fnm", &R::fid_fnm);
    AddText("nickname", &R::nickname);
    AddText("content", &R::content);
    // This and cate_cd are the int fields of the result, so they go through AddNumber; the other
    // fields are text and keep what the answer sent.
    AddNumber("blunar", &R::blunar);
    AddNumber("cate_cd", &R::cate_cd);
    AddText("todayis", &R::todayis);
    AddText("intro", &R::intro);
}
