#pragma once

#include <span>
#include <string>

#include "ui/lang/LangKey.h"

namespace zelkor {

/// Builds the piece of a text that stands between two bars, such as "|en_plural:n:move:moves|".
class ILangBlockParser {
public:
    virtual ~ILangBlockParser() = default;

    /// The first part of the blocks that are this parser's.
    virtual std::string GetName() const = 0;

    /// The block comes without its bars, and again in parts, split at every colon.
    virtual std::string ParseBlock(const std::string& block, std::span<const std::string> parts,
                                   const LangValues& values) const = 0;
};

} // namespace zelkor
