#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "scheme/level/LevelData.h"

namespace zelkor {

class LevelBlock;
class LevelExtraBlock;

/// The tray: a row of slots with a piece each, refilled by the level's emitter once all are empty, and the warehouse
/// beside them.
class LevelBlocks : public Component {
public:
    void Init(const LevelData& levelData);
    void Clear();

    /// Gives every slot a new piece.
    void RegenerateBlocks();
    /// Refills when no slot holds a piece.
    void CheckAllEmpty();
    void BlockPlaced();
    void ClearQueue() { queue.clear(); }

    /// The letters of the gems that the goals still want.
    std::vector<std::string> GetAvailableMixins() const;
    /// In the slots, in the warehouse and still to be mixed in.
    int GetItemCount(std::string_view itemName) const;
    /// The slots' pieces, null for an empty slot, and then the waiting entries.
    std::vector<NullableText> GetQueueString() const;

    /// Both are false when it already was so, or the level is not active.
    bool ActivateRotation();
    bool ActivateExtraBlock();
    void UpdateRotation();
    /// Whether a booster leaves a move: the parked piece fits, or a piece that may be turned.
    bool HasSpareMove() const;

    /// Both cover the warehouse's piece too.
    bool IsDragging() const;
    void StopUserActions();
    /// Ends at once the way of a piece into the warehouse, so that a save finds it there.
    void FinishParking();

    void HideBlocks();
    void StartBlockAnimation();

    /// Makes a LevelBlock.
    Template blockTemplate;
    /// The parent of the slots, which lays them out, and of the warehouse.
    Node* container = nullptr;
    LevelExtraBlock* extraBlock = nullptr;

    /// The slots from left to right. The warehouse's piece is not among them.
    std::vector<LevelBlock*> list;
    /// What is dealt before anything new: shape names, piece texts, and empty entries for slots that stay empty.
    std::vector<std::string> queue;
    /// The letters of the items that coming pieces will carry, oldest first.
    std::vector<std::string> itemMixins;
    /// A tap turns a piece, until the next move.
    bool isRotationMode = false;

private:
    std::vector<LevelBlock*> AllPieces() const;
    std::vector<std::string> DrawGemMixins() const;
    void Deal();
    void ReclaimEventItems();
};

} // namespace zelkor
