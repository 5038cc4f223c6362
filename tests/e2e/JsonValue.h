// A JSON document read back by the tests that check what the program wrote (the script runner's
// screen dumps). The reader is strict: one value and nothing after it but white space, strings
// without raw control characters and with JSON's escapes only, the whole text valid UTF-8. Numbers
// are whole numbers, the only ones the dumps write.
#pragma once

#include <string>
#include <vector>

class CJsonValue
{
public:
    enum class EKind
    {
        Null,
        Boolean,
        Number,
        String,
        Array,
        Object,
    };

    EKind kind = EKind::Null;
    bool boolean = false;
    double number = 0;
    std::string text; // a string's text, UTF-8
    std::vector<CJsonValue> items;
    // The object's members in the order written: their names, and their values at the same places.
    std::vector<std::string> memberNames;
    std::vector<CJsonValue> memberValues;

    bool IsNull() const { return kind == EKind::Null; }
    // The member of that name, or a null value when there is none.
    const CJsonValue& operator[](const std::string& name) const;
    // The number as an int (0 for anything else).
    int AsInt() const { return kind == EKind::Number ? static_cast<int>(number) : 0; }
    // The names of the members, in the order written.
    std::vector<std::string> GetNames() const;
};

// False, with the offset and the reason in error, when the text is not one JSON value.
bool ReadJson(const std::string& text, CJsonValue& value, std::string& error);
