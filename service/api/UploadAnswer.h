// How the upload hosts' answers are read: ANSI text whose XML declaration is dropped.
#pragma once

#include "service/http/HttpResponse.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/XmlResponseParser.h"

// Parses into the record the answer body from the "?>" that ends its declaration on (a "?>" at
// index 1 or later), read in the ANSI code page; the record is left alone when there is none.
void ReadUploadAnswer(const CHttpResponse& response, CXmlResponseParser& parser, CApiRecord& record);
