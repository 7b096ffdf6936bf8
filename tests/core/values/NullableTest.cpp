/*
 * Checks that a null list or text stays distinct from an empty one, and that reaching through a
 * null throws.
 */
#include "core/values/Nullable.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace zelkor {

TEST(Nullable, NullIsNotEmptyAndCannotBeReachedThrough)
{
    NullableList<int> list;
    EXPECT_THROW(*list, Error);
    EXPECT_THROW((void)list->size(), Error);
    // Reading through OrEmpty does not turn the null into an empty list, as the next check shows.
    EXPECT_TRUE(list.OrEmpty().empty());
    EXPECT_NE(list, NullableList<int>(kEmpty));

    list.OrCreate().push_back(1);
    // The second call returns the list that the first one made, or the 1 would be lost.
    list.OrCreate().push_back(2);
    EXPECT_EQ(list, (NullableList<int>{1, 2}));

    list = nullptr;
    EXPECT_TRUE(list.IsNull());
}

TEST(Nullable, ATextMixesWithStrings)
{
    const NullableText null;
    const NullableText text = "score";
    const std::string copy = text;
    const std::string_view view = text;

    EXPECT_TRUE(text == "score" && copy == text && view == text && text == NullableText(view));
    EXPECT_TRUE(null != "" && null != text && null == NullableText());
    EXPECT_TRUE(null.IsNullOrEmpty() && NullableText("").IsNullOrEmpty() && !text.IsNullOrEmpty());
    // Formatting writes a null as nothing, whereas converting it to a string throws.
    EXPECT_EQ(fmt::format("<{}><{}>", text, null), "<score><>");
    EXPECT_THROW(std::string{null}, Error);
}

} // namespace zelkor
