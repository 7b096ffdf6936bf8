#pragma once

namespace zelkor {

/// Adds Open/<Screen> for every screen. The screens come to be before main, so this cannot be done there.
void RegisterOpenBenchmarks();

} // namespace zelkor
