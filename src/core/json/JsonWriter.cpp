/*
 * Builds JSON text by appending to one string, with `place` remembering what was written last.
 * Each value or key starts with BeginValue, which uses `place` to decide on a comma and a line
 * break. EndKey, Open and Close then set it for whatever follows. Floating-point numbers go
 * through ShortestText, which picks plain or exponent notation.
 */
#include "core/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/json/Unicode.h"
#include "engine/base/Error.h"

namespace zelkor {
namespace {

constexpr std::size_t kIndentWidth = 2;
constexpr int kLowestPlainExponent = -4;
constexpr int kHighestPlainExponent = 14;

using NumberBuffer = std::array<char, 32>;

// The result points into `buffer`, so it is good only while the buffer lives and is not written
// again.
template <class Number, class... Format>
std::string_view ToChars(NumberBuffer& buffer, Number number, Format... format)
{
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format...).ptr};
}

/// Places the point in `digits`, whose first counts 10 to the power of `exponent`.
std::string PlainNotation(std::string digits, int exponent)
{
    // Digits 12 with exponent -4 give "0.", three zeros and "12": 0.00012.
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;

    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // With exponent 3 there are four whole digits: 12345 becomes 1234.5, while 12 is padded to
    // 1200.
    if (digits.size() > wholeDigits)
        digits.insert(wholeDigits, 1, '.');
    else
        digits.resize(wholeDigits, '0');
    return digits;
}

// Kept generic so that a float gets the shortest digits for a float: 0.1f gives 0.1, where
// widening to double first would give 0.10000000149011612.
template <class Real>
std::string ShortestText(Real value)
{
    if (!std::isfinite(value))
        throw Error("JSON has no form for the number {}", value);

    NumberBuffer buffer;
    const std::string_view scientific = ToChars(buffer, std::abs(value), std::chars_format::scientific);
    const std::size_t letter = scientific.find('e');
    std::string mantissa(scientific.substr(0, letter));
    const int exponent = std::stoi(std::string(scientific.substr(letter + 1)));
    // Taken from the sign bit, because a comparison with zero would lose the sign of -0.0.
    const std::string sign = std::signbit(value) ? "-" : "";

    // 1e14 is still written out in full, but 1e15 becomes 1E+15.
    if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent)
        return fmt::format("{}{}E{:+}", sign, mantissa, exponent);
    std::erase(mantissa, '.');
    return sign + PlainNotation(std::move(mantissa), exponent);
}

void AppendEscape(std::string& text, char character)
{
    text += '\\';
    if (const std::size_t index = kEscapedCharacters.find(character); index != std::string_view::npos)
        text += kEscapeLetters[index];
    else
        text += fmt::format("u{:04x}", static_cast<int>(character));
}

} // namespace

void JsonWriter::WriteNull()
{
    BeginValue();
    text += "null";
}

void JsonWriter::WriteBool(bool value)
{
    BeginValue();
    text += value ? "true" : "false";
}

void JsonWriter::WriteInt(std::int64_t value)
{
    BeginValue();
    NumberBuffer buffer;
    text += ToChars(buffer, value);
}

void JsonWriter::WriteFloat(float value)
{
    BeginValue();
    text += ShortestText(value);
}

void JsonWriter::WriteDouble(double value)
{
    BeginValue();
    text += ShortestText(value);
}

void JsonWriter::WriteString(std::string_view value)
{
    BeginValue();
    text += '"';
    for (const char c : value) {
        // Where char is signed, the bytes of multi-byte UTF-8 characters are negative; without the
        // cast they would be escaped as control characters.
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            AppendEscape(text, c);
        else
            text += c;
    }
    text += '"';
}

void JsonWriter::WriteKey(std::string_view key)
{
    WriteString(key);
    EndKey();
}

void JsonWriter::WriteRawKey(std::string_view key)
{
    BeginValue();
    text += '"';
    text += key;
    text += '"';
    EndKey();
}

void JsonWriter::BeginValue()
{
    // A value right after its key, or at the very start, gets neither comma nor line break; the
    // first item after a bracket gets only the break.
    if (place == Place::AfterValue)
        text += ',';
    if (place != Place::BeforeValue)
        BreakLine();
    place = Place::AfterValue;
}

void JsonWriter::EndKey()
{
    text += ':';
    if (style == Style::Indented)
        text += ' ';
    place = Place::BeforeValue;
}

void JsonWriter::Open(char bracket)
{
    BeginValue();
    text += bracket;
    ++depth;
    place = Place::AfterOpening;
}

void JsonWriter::Close(char bracket)
{
    // The depth drops before the break, so that the closing bracket lines up with the line that
    // opened it.
    --depth;
    BreakLine();
    text += bracket;
    place = Place::AfterValue;
}

void JsonWriter::BreakLine()
{
    if (style == Style::Compact)
        return;
    text += '\n';
    text.append(depth * kIndentWidth, ' ');
}

} // namespace zelkor
