/*
 * Compares the window's height over width with the design's, and sets the scaler to match one
 * side. OnCreate takes the design's ratio before its own first OnResize.
 */
#include "ui/graphics/CanvasAutoscaler.h"

#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"

namespace zelkor {
namespace {

constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

} // namespace

Vec2 CanvasAutoscaler::GetCurrentResolution()
{
    return Scene::WindowPixels();
}

float CanvasAutoscaler::GetCurrentRatio()
{
    return GetCurrentResolution().y / GetCurrentResolution().x;
}

void CanvasAutoscaler::SetScaleFactor()
{
    // A design ratio of 2 and a window ratio of 2.5 match the width.
    canvasScaler->SetMatch(currentRatio > referenceRatio ? kMatchWidth : kMatchHeight);
}

void CanvasAutoscaler::OnCreate()
{
    canvasScaler = &GetNode().FindOrAdd<CanvasScaler>();
    referenceRatio = canvasScaler->referenceResolution.y / canvasScaler->referenceResolution.x;
    OnResize();
}

void CanvasAutoscaler::OnResize()
{
    // Nothing to set until OnCreate has run.
    if (!canvasScaler)
        return;
    currentRatio = GetCurrentRatio();
    SetScaleFactor();
}

} // namespace zelkor
