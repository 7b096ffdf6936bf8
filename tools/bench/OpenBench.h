#pragma once

namespace zelkor {

/// Adds Open/<Screen> for every screen that has a gallery page. The pages register themselves before main, so this
/// cannot.
void RegisterOpenBenchmarks();

} // namespace zelkor
