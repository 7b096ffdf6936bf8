#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor {

/// Pulls the values of one JSON text in order, passing over white space and both kinds of comment. Whatever is not
/// what the caller asked for is an error that says what is wrong and where. The text must outlive the reader.
///
///     reader.BeginObject();
///     while (const auto key = reader.NextKey())
///         counts[*key] = reader.ReadInt();
///     reader.ExpectEnd();
class JsonReader {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Deeper nesting is an error, so that no text can overflow the stack.
    static constexpr int kMaxDepth = 64;

    /// `source` names the text in error messages.
    explicit JsonReader(std::string_view text, std::string_view source = {});

    /// What the next value is, judged by its first character.
    Kind Peek();

    /// Takes the next value only if it is null.
    bool TryReadNull();
    bool ReadBool();

    /// Integers may be written as 3, 3.0 or 3e0. A fraction or a value out of range is an error.
    int ReadInt();
    std::uint32_t ReadUnsigned();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();

    void BeginArray();
    /// False once the array has ended; otherwise the caller reads one value.
    bool NextElement();

    void BeginObject();
    /// Nothing once the object has ended; otherwise the caller reads one value.
    std::optional<std::string> NextKey();
    /// The same, but the key is the bytes between its quotation marks, escapes and all.
    std::optional<std::string_view> NextRawKey();

    /// Passes over the next value, which must still be well formed.
    void Skip();
    void ExpectEnd();

    /// Throws `what` together with the place of the token met last.
    [[noreturn]] void Fail(std::string_view what) const;

private:
    /// Moves to the next token and returns its first character, or 0 at the end of the text.
    char NextToken();
    void SkipComment();
    char Current() const { return position < text.size() ? text[position] : '\0'; }
    bool TryTake(std::string_view word);
    void Expect(char mark, std::string_view what);
    [[noreturn]] void FailExpecting(std::string_view what) const;

    void Open(char bracket, std::string_view what);
    bool NextItem(char closingBracket);

    std::string_view ScanNumber();
    void ScanDigits();
    template <class Integer>
    Integer ReadInteger();
    template <class Real>
    Real ToReal(std::string_view number) const;

    /// Checks a string and returns its raw bytes; also decodes it when given somewhere to put it.
    std::string_view ScanString(std::string* decoded);
    char32_t ScanEscape();
    char32_t ScanCodeUnit();

    std::string_view text;
    std::string_view source;
    std::size_t position = 0;
    std::size_t tokenStart = 0;
    int depth = 0;
    bool isJustOpened = false;
};

} // namespace zelkor
