#pragma once

#include <memory>
#include <vector>

namespace zelkor {

class Texture;

/// The pages of every baked atlas, for a renderer that wants them ahead of their first use. Loads no pixels.
std::vector<std::shared_ptr<Texture>> AllAtlasPages();

} // namespace zelkor
