// The desktop host around a white scene that prints what reaches it, for desktop.sh. It takes the data folder.

#include <cstdio>

#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/desktop/DesktopHost.h"

using namespace zelkor;

namespace {

// The overrides report through Say, so one event makes one line and the order of lines is the
// order of events.
class Probe : public Component, public PressListener, public WheelListener, public KeyListener {
    void OnStart() override { Say("started"); }
    void OnPause(bool paused) override { Say(paused ? "paused" : "resumed"); }
    void OnWheel(const PointerEvent& event) override { Say(fmt::format("wheel {}", event.delta.y)); }
    void OnText(std::string_view text) override { Say(fmt::format("text {}", text)); }
    void OnKey(const KeyEvent& event) override { Say(event.key == Key::Paste ? "paste" : "key"); }
    void OnResize() override { Say(fmt::format("width {:.0f}", GetNode().Size().x)); }

    void OnPointerClick(const PointerEvent& event) override
    {
        // Takes the focus, so that text and keys come to this listener. Nothing else here asks for
        // it, so a click has to come first.
        Input::SetFocus(this);
        Say(fmt::format("click {:.0f} {:.0f}", event.position.x, event.position.y));
    }

    void OnFrame() override
    {
        if (Input::WasBackPressedThisFrame())
            Say("back");
    }

    static void Say(const std::string& line)
    {
        // Stored before it is printed, so whoever reads a line knows that it has already been
        // handed to the preferences.
        Preferences::Get().SetString("last", line);
        std::puts(line.c_str());
        // Output to a pipe is buffered in blocks, so without the flush a reader would wait for
        // lines, or lose them if the process were killed.
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;
    Resources::SetRoot(machine::AssetFolder());
    DesktopHost::CatchSignals();
    DesktopHost host(argv[1], glm::ivec2(270, 480), {});
    Node& node = Scene::Root().AddChild().Stretch();
    node.Add<Image>();
    node.Add<Probe>();
    host.Run();
}
