#include "engine/text/EditBuffer.h"

namespace zelkor {
namespace {

bool IsBlank(char32_t letter)
{
    return letter == U' ' || letter == U'\n' || letter == U'\t';
}

} // namespace

std::u32string_view EditBuffer::Selection() const
{
    return std::u32string_view(letters).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void EditBuffer::Reset(std::u32string text)
{
    letters = std::move(text);
    MoveCaret(letters.size(), false);
}

void EditBuffer::MoveCaret(std::size_t place, bool extendsSelection)
{
    caret = std::min(place, letters.size());
    if (!extendsSelection)
        anchor = caret;
}

void EditBuffer::SelectAll()
{
    anchor = 0;
    caret = letters.size();
}

bool EditBuffer::Insert(std::u32string_view text, const EditRules& rules)
{
    const std::size_t kept = letters.size() - Selection().size();
    std::u32string accepted;
    for (char32_t letter : text) {
        if (rules.characterLimit > 0 && kept + accepted.size() >= rules.characterLimit)
            break;
        if (IsBlank(letter) && !rules.isMultiLine)
            letter = U' ';
        if (Accepts(letter, accepted, rules.contentType))
            accepted += letter;
    }
    if (accepted.empty())
        return false;

    EraseSelection();
    letters.insert(caret, accepted);
    MoveCaret(caret + accepted.size(), false);
    return true;
}

bool EditBuffer::Accepts(char32_t letter, std::u32string_view accepted, ContentType type) const
{
    if (type == ContentType::Standard)
        return IsBlank(letter) || (letter > U' ' && letter != U'\x7F');

    const auto before = std::u32string_view(letters).substr(0, SelectionBegin());
    const auto after = std::u32string_view(letters).substr(SelectionEnd());
    if (after.starts_with(U'-'))
        return false;
    if (letter == U'-')
        return before.empty() && accepted.empty();

    const auto lacksPoint = [](std::u32string_view part) { return part.find(U'.') == part.npos; };
    if (letter == U'.')
        return type == ContentType::DecimalNumber && lacksPoint(before) && lacksPoint(accepted) && lacksPoint(after);
    return letter >= U'0' && letter <= U'9';
}

bool EditBuffer::EraseSelection()
{
    if (!HasSelection())
        return false;

    letters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    MoveCaret(SelectionBegin(), false);
    return true;
}

bool EditBuffer::EraseTo(std::size_t place)
{
    if (!HasSelection())
        MoveCaret(place, true);
    return EraseSelection();
}

std::size_t EditBuffer::PlaceBefore(bool byWord) const
{
    if (!byWord)
        return caret > 0 ? caret - 1 : 0;

    std::size_t place = caret;
    while (place > 0 && IsBlank(letters[place - 1]))
        --place;
    while (place > 0 && !IsBlank(letters[place - 1]))
        --place;
    return place;
}

std::size_t EditBuffer::PlaceAfter(bool byWord) const
{
    if (!byWord)
        return std::min(caret + 1, letters.size());

    std::size_t place = caret;
    while (place < letters.size() && IsBlank(letters[place]))
        ++place;
    while (place < letters.size() && !IsBlank(letters[place]))
        ++place;
    return place;
}

} // namespace zelkor
