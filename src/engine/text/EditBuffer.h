#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelkor {

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

/// What may be typed or pasted into a text.
struct EditRules {
    bool isMultiLine = false;
    /// 0 for no limit.
    std::size_t characterLimit = 0;
    ContentType contentType = ContentType::Standard;
};

/// A text being edited, with its caret and selection. Places are between letters, counted in code points.
class EditBuffer {
public:
    const std::u32string& Letters() const { return letters; }
    std::size_t Caret() const { return caret; }
    std::size_t SelectionBegin() const { return std::min(caret, anchor); }
    std::size_t SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::u32string_view Selection() const;

    /// Takes the text as it is, and puts the caret at its end.
    void Reset(std::u32string text);

    void MoveCaret(std::size_t place, bool extendsSelection);
    void SelectAll();

    /// Puts what the rules allow of the text in place of the selection. These three say whether they edited anything.
    bool Insert(std::u32string_view text, const EditRules& rules);
    bool EraseSelection();
    /// Erases the selection, or without one from the caret to the place.
    bool EraseTo(std::size_t place);

    /// The place one letter or one word from the caret.
    std::size_t PlaceBefore(bool byWord) const;
    std::size_t PlaceAfter(bool byWord) const;

private:
    bool Accepts(char32_t letter, std::u32string_view accepted, ContentType type) const;

    std::u32string letters;
    std::size_t caret = 0;
    /// The end of the selection that stays put.
    std::size_t anchor = 0;
};

} // namespace zelkor
