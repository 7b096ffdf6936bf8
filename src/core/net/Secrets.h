#pragma once

#include <string>

namespace zelkor {

/// Makes a URL, a form or a JSON text fit for the log: a value whose name ends in "key", "token", "secret" or
/// "password", in any case, becomes "***".
std::string HideSecrets(std::string text);

} // namespace zelkor
