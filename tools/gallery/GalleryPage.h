#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/Driver.h"

namespace zelkor {

/// One picture of the gallery. Declared in any file under pages/, it registers itself:
///
///     const GalleryPage page{"SettingsPanel-muted", [](Driver& game) { ... }};
///
/// The function has a process of its own, with a fresh test host whose device speaks the language that was asked for.
/// What the scene shows one frame after it returns is the picture.
struct GalleryPage {
    using Staging = std::function<void(Driver&)>;

    GalleryPage(const std::string& name, Staging stage) { All().emplace(name, std::move(stage)); }

    static std::multimap<std::string, Staging>& All()
    {
        static std::multimap<std::string, Staging> pages;
        return pages;
    }
};

} // namespace zelkor
