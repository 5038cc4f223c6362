/*
 * Builds the answers that routes hand back, each starting from the defaults of CAnswer: status 200
 * and UTF-8 XML. The XML shapes all pass through XmlAnswer, which takes over the finished text,
 * and the error and block documents then replace the status. Nothing is sent or stored here.
 */
#include "Answer.h"

#include "XmlWriter.h"

namespace devservice {

CAnswer XmlAnswer(std::string document)
{
    CAnswer answer;
    answer.body = std::move(document);
    return answer;
}

CAnswer DataAnswer()
{
    return XmlAnswer("<data></data>");
}

CAnswer NoContentAnswer()
{
    // The default XML type is cleared because a 204 carries no body for it to describe.
    CAnswer answer;
    answer.status = 204;
    answer.contentType.clear();
    return answer;
}

CAnswer StatusAnswer(int status, std::string_view description)
{
    CXmlWriter xml;
    xml.Open("HttpStatusData").Element("Description", description).Element("HttpStatusCode", status);
    CAnswer answer = XmlAnswer(xml.Finish());
    // XmlAnswer leaves the status at 200, so it is set afterwards; the document and the answer
    // then carry the same number.
    answer.status = status;
    return answer;
}

CAnswer SpamAnswer(int status, std::string_view code, std::string_view imagePath,
                   std::string_view description, std::string_view returnType)
{
    CXmlWriter xml;
    xml.Open("HttpSpamData")
        .Element("Code", code)
        .Element("ImagePath", imagePath)
        .Element("Description", description)
        .Element("ReturnType", returnType);
    CAnswer answer = XmlAnswer(xml.Finish());
    answer.status = status;
    return answer;
}

CAnswer BytesAnswer(std::string bytes, std::string contentType)
{
    CAnswer answer;
    answer.body = std::move(bytes);
    answer.contentType = std::move(contentType);
    return answer;
}

} // namespace devservice
