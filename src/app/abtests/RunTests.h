#pragma once

namespace zelkor::abtests {

/// A launch's whole A/B run: registers the fixed and the dynamic tests, lets AB decide, and stores the outcome in the
/// profile. It comes after the configuration and the profile have loaded, and before anything reads a document.
void RunTests();

} // namespace zelkor::abtests
