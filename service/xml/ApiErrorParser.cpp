/*
 * Maps the elements of an error answer to fields of a single record. No row names an entry and
 * nothing is committed, so each value goes straight to the result.
 */
#include "service/xml/ApiErrorParser.h"

#include "service/xml/ApiErrorInfo.h"

CApiErrorParser::CApiErrorParser()
{
    AddContainer("httpstatusdata");
    AddContainer("httpspamdata");
    AddText("description", &CApiErrorInfo::Description);
    AddText("httpstatuscode", &CApiErrorInfo::HttpStatusCode);
    AddText("code", &CApiErrorInfo::Code);
    AddText("imagepath", &CApiErrorInfo::ImagePath);
    AddText("returntype", &CApiErrorInfo::ReturnType);
}
