#pragma once

#include "ui/lang/ILangBlockParser.h"

namespace zelkor {

/// "|key:name|" shows a value. In "|key:name:case:r|" the pairs after the name are the values of the nested text.
class KeyParser final : public ILangBlockParser {
public:
    std::string GetName() const override { return "key"; }
    std::string ParseBlock(const std::string& block, std::span<const std::string> parts,
                           const LangValues& values) const override;
};

/// "|ru_incline:nominative:genitive:dative:accusative:instrumental:prepositional|" chooses by the value "case".
class RuInclineParser final : public ILangBlockParser {
public:
    std::string GetName() const override { return "ru_incline"; }
    std::string ParseBlock(const std::string& block, std::span<const std::string> parts,
                           const LangValues& values) const override;
};

/// "|ru_plural:name:one:few:many|"
class RuPluralParser final : public ILangBlockParser {
public:
    std::string GetName() const override { return "ru_plural"; }
    std::string ParseBlock(const std::string& block, std::span<const std::string> parts,
                           const LangValues& values) const override;
};

/// "|en_plural:name:one:other|"
class EnPluralParser final : public ILangBlockParser {
public:
    std::string GetName() const override { return "en_plural"; }
    std::string ParseBlock(const std::string& block, std::span<const std::string> parts,
                           const LangValues& values) const override;
};

/// "|countdown:format:name|" shows a number of seconds as LangUtils::GetReadableCountdown does.
class CountdownParser final : public ILangBlockParser {
public:
    std::string GetName() const override { return "countdown"; }
    std::string ParseBlock(const std::string& block, std::span<const std::string> parts,
                           const LangValues& values) const override;
};

} // namespace zelkor
