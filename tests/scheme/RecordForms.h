#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "core/json/JsonUtils.h"

namespace zelkor {

/// Lets an expected text run over several lines. No text in these tests holds a space of its own.
inline std::string Compact(std::string text)
{
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

/// Checks the text of a new record, and that a text with every member changed comes back as it went in.
template <class Record>
void ExpectForms(const std::string& whenNew, const std::string& whenAllSet)
{
    EXPECT_EQ(JsonUtils::GetJsonString(Record{}), Compact(whenNew));
    EXPECT_EQ(JsonUtils::GetJsonString(JsonUtils::FromJsonString<Record>(whenAllSet)), Compact(whenAllSet));
}

/// Checks what a text reads as, which shows the defaults of the records inside it.
template <class Record>
void ExpectReadsAs(const std::string& text, const std::string& written)
{
    EXPECT_EQ(JsonUtils::GetJsonString(JsonUtils::FromJsonString<Record>(text)), Compact(written));
}

} // namespace zelkor
