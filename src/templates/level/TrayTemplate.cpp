#include "templates/level/TrayTemplate.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ClipArea.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"
#include "templates/level/CellTemplates.h"
#include "templates/skin/Effects.h"
#include "templates/skin/Layouts.h"
#include "ui/motion/RotateController.h"

namespace zelkor {

using namespace skin;

namespace {

constexpr float kGap = 16;
constexpr float kTallestWell = 320;
constexpr int kRestingOrder = 5;

/// On the parent of a piece's cells: gives each piece the scale at which it fills its slot, whichever way it is turned.
class PieceFitter : public Layout {
public:
    explicit PieceFitter(LevelBlock& piece) : piece(&piece) {}

private:
    void Apply() override
    {
        constexpr float kFilledShare = 0.84f;
        // Pieces up to this many squares long all get one scale.
        constexpr float kUsualLength = 3.3f;

        const Vec2 slot = piece->GetNode().Size();
        const float length = std::max({kUsualLength, float(piece->width), float(piece->height)});
        piece->panelScale = std::min(slot.x, slot.y) * kFilledShare / (length * kCellSide);
        if (!piece->isDragging && !piece->isReturning)
            piece->container->SetScale(piece->panelScale);
    }

    Handle<LevelBlock> piece;
};

void BuildSlot(Node& root)
{
    auto& piece = root.Add<LevelBlock>();
    const auto marker = Picture(root, "UI/Level/TurnMarker", 0).Named("turnMarker").Stretch(4).Faded(0.8f);
    piece.rotateContainer = marker;
    piece.rotateController = marker.With<RotateController>();
    piece.rotateController->rotateSpeed = -20;

    const auto moving = Group(root).Named("piece").With<Canvas>(kRestingOrder);
    piece.container = moving;
    piece.canvas = moving;
    piece.tintContainer = Group(moving).At(10, -24);
    piece.cellsContainer = Group(moving).With<PieceFitter>(piece);
}

Piece<LevelExtraBlock> Warehouse(Node& parent)
{
    const auto warehouse = Group(parent).Named("warehouse").With<LevelExtraBlock>();
    const auto front = Group(warehouse).Stretch(kGap / 2).With<ClipArea>();
    Picture(front, "UI/Level/Warehouse/Dashes").Stretch().Faded(0.8f);
    ItemIcon(front, "warehouse", 110).Faded(0.16f);
    warehouse->movingPart = Picture(front, "UI/Level/Warehouse/Door").Stretch();
    warehouse->moveDistance = kTallestWell;
    warehouse->lockerIcon = Icon(front, "Lock", 104).At(0, 6);

    Node& slot = Group(warehouse).Named("extraSlot").Stretch();
    BuildSlot(slot);
    warehouse->block = &slot.Get<LevelBlock>();
    warehouse->block->isExtraBlock = true;
    return warehouse;
}

/// Shares the tray's width among its slots and the warehouse, and sinks a well under each.
class TrayLayout : public Layout {
public:
    /// The wells' parent lies outside the tray, since a slot shrinks and swells with its piece.
    explicit TrayLayout(Node& wells) : wells(&wells) {}

private:
    void Apply() override
    {
        std::vector<Node*> slots;
        for (const auto& child : GetNode().Children()) {
            if (child->IsActive())
                slots.push_back(child.get());
        }
        if (slots.empty())
            return;

        // A slot takes the pointer in the gaps round its well too.
        const Vec2 tray = GetNode().Size();
        const Vec2 share{(tray.x + kGap) / float(slots.size()), std::min(tray.y, kTallestWell) + kGap};
        for (size_t index = 0; index < slots.size(); ++index) {
            const Vec2 place{(float(index) - float(slots.size() - 1) / 2) * share.x, 0};
            Well(index).SetSize(share - kGap).SetPosition(place);
            slots[index]->SetSize(share).SetPosition(place).FindBelow<PieceFitter>()->Invalidate();
        }
        for (const auto& well : wells->Children())
            well->SetActive(size_t(well->SiblingIndex()) < slots.size());
    }

    Node& Well(size_t index)
    {
        if (index == wells->Children().size())
            PopIn(Picture(*wells, "UI/Level/Well"));
        return *wells->Children().at(index);
    }

    Handle<Node> wells;
};

} // namespace

Piece<LevelBlocks> Tray(Node& parent)
{
    const auto tray = Group(parent).Named("tray").With<LevelBlocks>();
    Node& wells = Group(tray);
    tray->container = Group(tray).Named("slots").Stretch().With<TrayLayout>(wells);
    tray->blockTemplate = {"slot", BuildSlot};
    tray->extraBlock = Warehouse(*tray->container);
    return tray;
}

} // namespace zelkor
