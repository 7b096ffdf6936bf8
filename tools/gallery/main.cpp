// zelkor-gallery writes a picture of every page under pages/, and says what is wrong with any of them.

#include <CLI/CLI.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "gallery/Camera.h"
#include "gallery/GalleryPage.h"
#include "gallery/Inspection.h"
#include "support/TestHost.h"
#include "support/Workers.h"
#include "ui/lang/Lang.h"

namespace zelkor {
namespace {

struct Options {
    std::filesystem::path folder;
    std::string language = "en";
    std::pair<int, int> size{540, 960};
    // Left empty, it selects every page, since find() returns 0 for an empty text.
    std::string only;
    bool checksOnly = false;
};

/// Even a page that fails is photographed, since the picture often shows why.
bool MakePage(const std::string& name, const GalleryPage::Staging& stage, const Options& options)
{
    TestHost host({.savesToDisk = false});
    DeviceFacts& facts = host.device.facts;
    // The facts are set before the Driver is made, so that the game finds the wanted language and
    // screen from its start.
    facts.language = options.language;
    std::tie(facts.screenWidth, facts.screenHeight) = options.size;
    Scene::Resize({facts.screenWidth, facts.screenHeight});

    Driver game(host);
    game.language = options.language;
    if (!options.checksOnly)
        GlyphAtlas::StartPainting();
    // Staging and drawing are guarded separately, so that an error in the first does not keep the
    // second from running.
    Guarded([&] {
        Lang::RegisterDefaultParsers();
        Lang::LoadLanguage(options.language);
        stage(game);
    });
    // The picture shows the scene one frame after the staging has returned.
    game.Frame();
    Guarded([&] {
        DrawList list;
        list.Build();
        if (!options.checksOnly)
            Photograph(list, options.folder / (name + ".png"));
    });

    // Comes after the drawing, so that what goes wrong there is found as well.
    const auto faults = FindFaults(host);
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}: {}\n", name, fault);
    return faults.empty();
}

bool MakeGallery(const Options& options)
{
    if (!options.checksOnly)
        std::filesystem::create_directories(options.folder);
    Workers workers;
    int count = 0;
    for (const auto& [name, stage] : GalleryPage::All()) {
        if (GalleryPage::All().count(name) > 1)
            throw Error("Two pages are named {}", name);
        // The check for duplicates comes before this filter, so two pages of one name are an error
        // even when neither is selected.
        if (name.find(options.only) == std::string::npos)
            continue;
        // bind copies the name, the staging and the options, so the job does not depend on the
        // loop's variables.
        workers.Start(name, std::bind(MakePage, name, stage, options));
        ++count;
    }
    const int failures = workers.AwaitAll();
    fmt::print("{} pages in \"{}\", {} with faults\n", count, options.language, failures);
    // Selecting no page at all counts as a failure, so a misspelt --only does not pass unnoticed.
    return count > 0 && failures == 0;
}

} // namespace
} // namespace zelkor

int main(int argc, char** argv)
{
    zelkor::Options options;
    CLI::App app("Writes a picture of each screen of Zelkor, and checks its resources and texts.");
    // At least one of the two must be given. With both, --check wins: no folder is made and no
    // picture written.
    CLI::App* output = app.add_option_group("Output")->require_option();
    output->add_option("OUT", options.folder, "The folder for the pictures");
    output->add_flag("--check", options.checksOnly, "Makes every check but no picture, which is much faster");
    app.add_option("--lang", options.language, "The code of the language to show");
    // Reads 540x960 as the pair 540 and 960, each of which must lie within the range.
    app.add_option("--size", options.size, "The size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192))
        ->option_text("WxH");
    app.add_option("--only", options.only, "Only the pages whose name holds this text");
    // The macro returns from main by itself after --help or on arguments that do not parse.
    CLI11_PARSE(app, argc, argv);

    try {
        return zelkor::MakeGallery(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
