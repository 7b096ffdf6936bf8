#include "gallery/GalleryPage.h"

namespace zelkor {
namespace {

const GalleryPage mainMenu{"MainMenuPanel", [](Driver& game) { game.StartWith({.level = 29}).Wait(1s); }};

} // namespace
} // namespace zelkor
