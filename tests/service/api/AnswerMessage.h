// Answers as the request manager hands them to a request: the raw bytes of an answer split into
// a CHttpResponse.
#pragma once

#include "service/http/HttpResponse.h"

#include <gtest/gtest.h>

#include <string>

// The raw answer split; it must split as a complete answer.
inline CHttpResponse ParseAnswer(const std::string& raw)
{
    CHttpResponse response;
    EXPECT_EQ(1, response.Parse(reinterpret_cast<const BYTE*>(raw.data()), static_cast<int>(raw.size())))
        << raw;
    return response;
}

// The raw answer of a status with the given head lines and body (its length in the head).
inline std::string AnswerText(int status, const std::string& body, const std::string& headers = "")
{
    return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline CHttpResponse Answer(int status, const std::string& body)
{
    return ParseAnswer(AnswerText(status, body));
}
