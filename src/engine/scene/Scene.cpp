/*
 * Keeps the scene's clock, window scale and lists in file-level variables and moves them through a
 * frame. BeginFrame advances the clock, RunFrameHooks runs the listed components, and EndFrame
 * prunes that list and then frees the nodes destroyed meanwhile. The list holds plain pointers, so
 * an entry must go before its component's memory does.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Error.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"

namespace zelkor {
namespace {

Vec2 windowPixels = Scene::kDesignSize;
float pixelsPerUnit = 1;
TimeSpan time{};
float deltaTime = 0;

std::vector<Component*> frameList;

/// Like the root it is never destructed, so that no component's destructor runs after the services it uses are gone.
auto& destroyed = *new std::vector<std::unique_ptr<Node>>;

/// Those that the hooks add wait for the next time.
template <class Hook>
void ForEachAlive(const std::vector<Component*>& components, Hook hook)
{
    for (Component* component : components) {
        if (component->IsAlive())
            Guarded([&] { hook(*component); });
    }
}

} // namespace

Node& Scene::Root()
{
    static Node& root = (new Node("Root", nullptr))->SetSize(kDesignSize);
    return root;
}

float Scene::DeltaTime()
{
    return deltaTime;
}

TimeSpan Scene::Time()
{
    return time;
}

void Scene::Resize(Vec2 pixels)
{
    // At least one pixel each way, so that the scale without a scaler cannot become zero and be
    // divided by below.
    windowPixels = glm::max(pixels, Vec2(1));
    const Vec2 fit = windowPixels / kDesignSize;
    const auto* scaler = Root().Find<CanvasScaler>();
    // The smaller ratio makes the whole design size fit: 540 x 1920 pixels give 0.5 and 1, so 0.5,
    // and a root of 1080 x 3840 units.
    pixelsPerUnit = scaler ? scaler->PixelsPerUnit(windowPixels) : std::min(fit.x, fit.y);
    Root().SetSize(windowPixels / pixelsPerUnit);
}

Vec2 Scene::WindowPixels()
{
    return windowPixels;
}

float Scene::PixelsPerUnit()
{
    return pixelsPerUnit;
}

Vec2 Scene::PixelToWorld(Vec2 pixel)
{
    // Pixels count downwards and units upwards, hence the -1. In a 1080 x 1920 window at scale 1,
    // pixel (0, 0) becomes (-540, 960).
    return (pixel - windowPixels * 0.5f) * Vec2(1, -1) / pixelsPerUnit;
}

void Scene::Clear()
{
    Node& root = Root();
    root.DestroyChildren();
    // Runs until the list is empty, so that a component added during the detaching is ended too.
    while (!root.components.empty()) {
        Component& last = *root.components.back();
        if (last.IsAlive())
            root.Detach(last);
        else
            root.components.pop_back();
    }
    frameList.clear();
    // The list is moved out first, so a destructor that adds to `destroyed` does not touch the
    // vector being cleared.
    std::exchange(destroyed, {}).clear();
    time = {};
    deltaTime = 0;
    windowPixels = kDesignSize;
    pixelsPerUnit = 1;
    root.SetSize(kDesignSize);
}

void Scene::BeginFrame(TimeSpan step)
{
    time += step;
    deltaTime = float(TotalSeconds(step));
}

void Scene::RunFrameHooks()
{
    // By index: a component enabled by a hook joins the end of the list, and has its first frame now.
    for (size_t i = 0; i < frameList.size(); ++i)
        frameList[i]->RunFrame();
}

void Scene::EndFrame()
{
    // Must precede the freeing below, since it reads every listed component.
    std::erase_if(frameList, [](Component* component) {
        component->isInFrameList = component->isRunning && component->wantsFrames;
        return !component->isInFrameList;
    });
    std::exchange(destroyed, {}).clear();
}

void Scene::RunPauseHooks(bool paused)
{
    // Gathered beforehand, so that hooks may change the tree during the walk.
    std::vector<Component*> components;
    Root().CollectComponents(components);
    ForEachAlive(components, [paused](Component& component) { component.OnPause(paused); });
    // A second pass, so that every OnPause has run before the first AfterPause.
    if (paused)
        ForEachAlive(components, [](Component& component) { component.AfterPause(); });
}

void Scene::RunAfterPauseHooks()
{
    std::vector<Component*> components;
    Root().CollectComponents(components);
    ForEachAlive(components, [](Component& component) { component.AfterPause(); });
}

void Scene::AddToFrameList(Component& component)
{
    component.isInFrameList = true;
    frameList.push_back(&component);
}

void Scene::FreeAfterFrame(std::unique_ptr<Node> node)
{
    destroyed.push_back(std::move(node));
}

} // namespace zelkor
