// The answer table of the calls whose answer fills a record: each call's request takes a 200
// answer into its record, keeps nothing of it after a following failure (whose service error it
// keeps), after an empty 200 answer, or after no answer at all.
#pragma once

#include "AnswerMessage.h"
#include "service/api/ApiRequest.h"
#include "service/xml/AnswerRecordDump.h"
#include "support/FieldDump.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

struct AnswerCallCase
{
    const char* name;
    std::function<std::unique_ptr<CApiRequest>()> make;
    std::function<CFieldDump::FieldMap(CApiRequest&)> dump;
    std::string body;
    CFieldDump::FieldMap expected;
};

// A fresh Request, whose record is a Result, and what the body must leave in it.
template <typename Request, typename Result>
AnswerCallCase Case(const char* name, std::string body, CFieldDump::FieldMap expected)
{
    return {name, [] { return std::unique_ptr<CApiRequest>(std::make_unique<Request>()); },
            [](CApiRequest& request) {
                return DumpRecord(*static_cast<Result*>(request.GetResult())).GetFields();
            },
            std::move(body), std::move(expected)};
}

inline void CheckCallAnswers(const AnswerCallCase* cases, std::size_t count)
{
    using FieldMap = CFieldDump::FieldMap;
    const std::string errorBody = "<HttpStatusData><Description>점검 중</Description><HttpStatusCode>500"
                                  "</HttpStatusCode></HttpStatusData>";
    for (std::size_t i = 0; i < count; ++i) {
        const AnswerCallCase& item = cases[i];
        std::unique_ptr<CApiRequest> request = item.make();
        CHttpResponse ok = Answer(200, item.body);
        EXPECT_EQ(1, request->OnResponse(&ok)) << item.name;
        EXPECT_EQ(200, request->GetStatus()) << item.name;
        EXPECT_EQ(item.expected, item.dump(*request)) << item.name;

        // A failure leaves nothing of the answer before, and the service's error is kept.
        CHttpResponse failed = Answer(500, errorBody);
        EXPECT_EQ(1, request->OnResponse(&failed)) << item.name;
        EXPECT_EQ(500, request->GetStatus()) << item.name;
        EXPECT_EQ(FieldMap(), item.dump(*request)) << item.name;
        EXPECT_EQ(CString(u"점검 중"), request->GetErrorInfo().Description) << item.name;

        // A later answer that names nothing keeps nothing of the one before.
        request->OnResponse(&ok);
        CHttpResponse bare = Answer(200, "<data></data>");
        EXPECT_EQ(1, request->OnResponse(&bare)) << item.name;
        EXPECT_EQ(FieldMap(), item.dump(*request)) << item.name;

        // No answer at all: 0, and the record is cleared all the same.
        request->OnResponse(&ok);
        EXPECT_EQ(0, request->OnResponse(nullptr)) << item.name;
        EXPECT_EQ(FieldMap(), item.dump(*request)) << item.name;
    }
}
