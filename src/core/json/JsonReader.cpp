/*
 * Reads JSON straight from a text, without building a tree: the caller asks for the kind of value
 * that it expects, and anything else throws with a line and column. NextToken passes over spaces
 * and comments and notes where the token starts, which the error position and ScanNumber rely on.
 * After BeginArray or BeginObject, the caller must ask for items until there are none, because
 * that last call consumes the closing bracket and lowers the depth. Each item has to be read or
 * skipped before the next is asked for.
 */
#include "core/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/json/Unicode.h"
#include "engine/base/Error.h"

namespace zelkor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kOutOfRange = "number out of range";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool StandsForItself(char c)
{
    // Compared as unsigned, so that the bytes of a multibyte character, which may be negative as
    // char, do not pass for control characters.
    return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= ' ';
}

template <class Number, class... Base>
bool ParseWhole(std::string_view digits, Number& number, Base... base)
{
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base...);
    // The number must use up all the digits: "12" is a whole number to this, "12.5" is not.
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

JsonReader::JsonReader(std::string_view text, std::string_view source) : text(text), source(source)
{
    TryTake(kByteOrderMark);
}

JsonReader::Kind JsonReader::Peek()
{
    // Only spaces and comments are consumed, so the value itself is still there to be read.
    const char first = NextToken();
    switch (first) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    }
    if (first != '-' && !IsDigit(first))
        FailExpecting("a value");
    return Kind::Number;
}

bool JsonReader::TryReadNull()
{
    // No other value begins with this letter, so a different word is an error and not merely a
    // value that is not null.
    if (NextToken() != 'n')
        return false;
    if (!TryTake("null"))
        FailExpecting("a value");
    return true;
}

bool JsonReader::ReadBool()
{
    NextToken();
    if (TryTake("true"))
        return true;
    if (!TryTake("false"))
        FailExpecting("true or false");
    return false;
}

template <class Integer>
Integer JsonReader::ReadInteger()
{
    const std::string_view number = ScanNumber();
    // The usual case. Forms such as "1e3" or "2.0" fail here and go through a real number, which
    // gives 1000 and 2.
    if (Integer plain = 0; ParseWhole(number, plain))
        return plain;

    using Limits = std::numeric_limits<Integer>;
    const auto real = ToReal<long double>(number);
    // The upper bound is a power of two, which a real number holds exactly, whereas the largest
    // 64-bit integer could be rounded up. The range must be checked before the cast, which is
    // undefined for a value that does not fit.
    if (real < Limits::min() || real >= std::ldexp(1.0L, Limits::digits))
        Fail(kOutOfRange);
    if (real != std::trunc(real))
        FailExpecting("a whole number");
    return static_cast<Integer>(real);
}

template <class Real>
Real JsonReader::ToReal(std::string_view number) const
{
    // A number may be out of range at either end. As a float, "1e-50" fails here and becomes 0 by
    // way of long double, while "1e50" is refused.
    if (Real real = 0; ParseWhole(number, real))
        return real;
    // Too small is reported like too large, but has a nearest value.
    if (long double wide = 0; ParseWhole(number, wide) && std::abs(wide) < 1)
        return static_cast<Real>(wide);
    Fail(kOutOfRange);
}

int JsonReader::ReadInt()
{
    return ReadInteger<int>();
}

std::uint32_t JsonReader::ReadUnsigned()
{
    return ReadInteger<std::uint32_t>();
}

std::int64_t JsonReader::ReadInt64()
{
    return ReadInteger<std::int64_t>();
}

float JsonReader::ReadFloat()
{
    return ToReal<float>(ScanNumber());
}

double JsonReader::ReadDouble()
{
    return ToReal<double>(ScanNumber());
}

std::string JsonReader::ReadString()
{
    std::string decoded;
    ScanString(&decoded);
    return decoded;
}

void JsonReader::BeginArray()
{
    Open('[', "an array");
}

bool JsonReader::NextElement()
{
    return NextItem(']');
}

void JsonReader::BeginObject()
{
    Open('{', "an object");
}

std::optional<std::string> JsonReader::NextKey()
{
    if (!NextItem('}'))
        return std::nullopt;
    std::string key = ReadString();
    // With the colon consumed, the reader stands before the value.
    Expect(':', "a colon");
    return key;
}

std::optional<std::string_view> JsonReader::NextRawKey()
{
    if (!NextItem('}'))
        return std::nullopt;
    // The key is a view into the text with its escapes undecoded, which is enough for skipping and
    // needs no allocation.
    const std::string_view key = ScanString(nullptr);
    Expect(':', "a colon");
    return key;
}

void JsonReader::Skip()
{
    switch (Peek()) {
    case Kind::Null: TryReadNull(); break;
    case Kind::Bool: ReadBool(); break;
    case Kind::Number: ScanNumber(); break;
    case Kind::String: ScanString(nullptr); break;
    case Kind::Array:
        BeginArray();
        // The depth limit in Open also bounds this recursion. Skipped values are still checked for
        // their syntax.
        while (NextElement())
            Skip();
        break;
    case Kind::Object:
        BeginObject();
        while (NextRawKey())
            Skip();
        break;
    }
}

void JsonReader::ExpectEnd()
{
    NextToken();
    if (position < text.size())
        FailExpecting("the end of the text");
}

void JsonReader::Fail(std::string_view what) const
{
    // Errors point at the start of the current token, not at the character where reading stopped.
    const std::string_view before = text.substr(0, tokenStart);
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t lineStart = line == 1 ? 0 : before.rfind('\n') + 1;
    // Characters are counted rather than bytes, so accented letters earlier in the line do not
    // shift the column.
    const std::size_t column = unicode::CountCharacters(before.substr(lineStart)) + 1;
    throw Error("{} at line {}, column {} of {}", what, line, column, source.empty() ? "the JSON text" : source);
}

char JsonReader::NextToken()
{
    // Spaces and comments may alternate, so the search goes on until neither is left.
    while (true) {
        while (IsSpace(Current()))
            ++position;
        tokenStart = position;
        if (Current() != '/')
            return Current();
        SkipComment();
    }
}

void JsonReader::SkipComment()
{
    const bool isLine = TryTake("//");
    if (!isLine && !TryTake("/*"))
        Fail("stray slash");
    const std::size_t end = isLine ? text.find_first_of("\r\n", position) : text.find("*/", position);
    if (end == std::string_view::npos)
        Fail("unfinished comment");
    position = isLine ? end : end + 2;
}

bool JsonReader::TryTake(std::string_view word)
{
    // Nothing is consumed on a mismatch, which lets callers try one word after another.
    if (!text.substr(position).starts_with(word))
        return false;
    position += word.size();
    return true;
}

void JsonReader::Expect(char mark, std::string_view what)
{
    if (NextToken() != mark)
        FailExpecting(what);
    ++position;
}

void JsonReader::FailExpecting(std::string_view what) const
{
    Fail(fmt::format("expected {}{}", what, tokenStart < text.size() ? "" : ", but the text ends"));
}

void JsonReader::Open(char bracket, std::string_view what)
{
    Expect(bracket, what);
    if (++depth > kMaxDepth)
        Fail("nested too deeply");
    // Tells NextItem that no comma is due before the first item.
    isJustOpened = true;
}

bool JsonReader::NextItem(char closingBracket)
{
    const bool isFirst = isJustOpened;
    // Cleared at once, so that after an empty inner list the outer one still asks for its comma.
    isJustOpened = false;
    if (NextToken() == closingBracket) {
        ++position;
        --depth;
        return false;
    }
    // After a comma the closing bracket is not looked for again, so in "[1,]" the caller goes on
    // to read a value and fails there.
    if (!isFirst)
        Expect(',', "a comma or a closing bracket");
    return true;
}

std::string_view JsonReader::ScanNumber()
{
    if (NextToken() == '-')
        ++position;
    // A leading zero stands alone: "012" yields "0", and the digits that remain are refused by
    // whatever is read next.
    if (Current() == '0')
        ++position;
    else
        ScanDigits();

    if (Current() == '.') {
        ++position;
        ScanDigits();
    }
    if (Current() == 'e' || Current() == 'E') {
        ++position;
        if (Current() == '+' || Current() == '-')
            ++position;
        ScanDigits();
    }
    return text.substr(tokenStart, position - tokenStart);
}

void JsonReader::ScanDigits()
{
    // At least one digit is needed, which rules out "-", "1." and "1e".
    if (!IsDigit(Current()))
        FailExpecting("a number");
    while (IsDigit(Current()))
        ++position;
}

// Returns what lies between the quotes as it is written, and appends the decoded form if one is
// wanted. Plain characters are copied in runs, and only escapes are handled singly.
std::string_view JsonReader::ScanString(std::string* decoded)
{
    Expect('"', "a string");
    const std::size_t start = position;
    while (true) {
        const std::string_view rest = text.substr(position);
        const std::string_view run(rest.begin(),
                                   std::ranges::find_if_not(rest, [](char c) { return StandsForItself(c); }));
        position += run.size();
        if (decoded)
            decoded->append(run);

        // The length is worked out before the closing quote is stepped over.
        if (Current() == '"')
            return text.substr(start, position++ - start);
        // A run ends only at a quote, a backslash, a control character or the end of the text, so
        // one of the last two is left.
        if (Current() != '\\')
            Fail(position < text.size() ? "control character in a string" : "unfinished string");
        const char32_t character = ScanEscape();
        if (decoded)
            unicode::Append(*decoded, character);
    }
}

char32_t JsonReader::ScanEscape()
{
    ++position;
    // The two constants run in parallel: the letter's place in one is its character's place in the
    // other.
    if (const std::size_t index = kEscapeLetters.find(Current()); index != std::string_view::npos) {
        ++position;
        return static_cast<char32_t>(kEscapedCharacters[index]);
    }
    if (TryTake("/"))
        return '/';
    if (!TryTake("u"))
        Fail("unknown escape in a string");

    const char32_t unit = ScanCodeUnit();
    if (const std::size_t afterUnit = position; unicode::IsHighSurrogate(unit) && TryTake("\\u")) {
        if (const char32_t low = ScanCodeUnit(); unicode::IsLowSurrogate(low))
            return unicode::JoinSurrogates(unit, low);
        position = afterUnit;
    }
    // A surrogate without its partner is not a character and has no valid UTF-8 form.
    return unicode::IsSurrogate(unit) ? unicode::kReplacement : unit;
}

char32_t JsonReader::ScanCodeUnit()
{
    constexpr std::size_t kDigits = 4;
    const std::string_view digits = text.substr(position, kDigits);
    std::uint16_t unit = 0;
    // Near the end of the text substr gives fewer digits, hence the test of the size. A sign is
    // refused too, since from_chars takes none for an unsigned number.
    if (digits.size() < kDigits || !ParseWhole(digits, unit, 16))
        Fail("an escape needs four hexadecimal digits");
    position += kDigits;
    return unit;
}

} // namespace zelkor
