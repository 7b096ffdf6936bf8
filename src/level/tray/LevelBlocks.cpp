/*
 * Deals pieces into the tray's slots and keeps the queue, the waiting items and the rotation mode
 * that go with them. Init reads the level and makes the slots, then every refill runs through
 * RegenerateBlocks, which reclaims event items and calls Deal. Deal has the level's emitter name
 * the shapes and offers each piece a shared list of item letters. After a move BlockPlaced ends
 * the rotation mode and refills the tray if it is empty; a piece that parks in the warehouse
 * reaches CheckAllEmpty by way of LevelExtraBlock::PutBlock. The slots in `list` are made once and
 * filled again and again, and methods that must reach the warehouse's piece too go through
 * AllPieces.
 */
#include "level/tray/LevelBlocks.h"

#include <algorithm>

#include "app/Cfg.h"
#include "core/math/WeightList.h"
#include "core/utils/ListExtensions.h"
#include "engine/base/Log.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/goals/GoalView.h"
#include "level/goals/LevelGoals.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelExtraBlock.h"
#include "meta/starfall/StarfallManager.h"

namespace zelkor {
namespace {

// The most letters that one deal offers to the whole tray, not to each piece.
constexpr int kMixinsPerRefill = 3;

constexpr std::pair<std::string_view, std::string_view> kGemOfGoal[] = {
    {"gem_red", "R"},    {"gem_green", "G"},  {"gem_blue", "B"},
    {"gem_yellow", "Y"}, {"gem_orange", "O"}, {"gem_purple", "P"},
};

/// An event's items leave with their event.
bool IsStillInPlay(const std::string& mixin)
{
    if (mixin == FieldCell::kStar)
        return StarfallManager::isOngoing;
    if (mixin == FieldCell::kKey)
        return LevelController::isAvatarsWasActive;
    return true;
}

// A null or empty entry is kept as an empty string, because it stands for a slot that stays empty.
// An entry that ReadEntry cannot read is left out, so the entries after it move up by one.
std::vector<std::string> ReadQueue(const std::vector<NullableText>& entries)
{
    std::vector<std::string> queue;
    for (const NullableText& entry : entries) {
        if (entry.IsNullOrEmpty())
            queue.emplace_back();
        else if (auto piece = PieceText::ReadEntry(*entry, Cfg::blocks))
            queue.push_back(std::move(*piece));
    }
    return queue;
}

} // namespace

void LevelBlocks::Init(const LevelData& levelData)
{
    isRotationMode = levelData.isRotationMode;
    extraBlock->Init(levelData);
    // Saved keys and stars are dropped here if their event has ended, so they can't be dealt
    // later.
    std::ranges::copy_if(levelData.itemMixins.OrEmpty(), std::back_inserter(itemMixins), IsStillInPlay);
    queue = ReadQueue(levelData.queue.OrEmpty());

    for (int slot = 0; slot < levelData.numBlocks; ++slot)
        list.push_back(&blockTemplate.Instantiate<LevelBlock>(*container));
    // The slots were added to the container after the warehouse, and would otherwise be drawn over
    // it.
    extraBlock->GetNode().BringToFront();
    RegenerateBlocks();
}

void LevelBlocks::Clear()
{
    for (LevelBlock* piece : AllPieces())
        piece->Clear();
}

void LevelBlocks::RegenerateBlocks()
{
    // This must come before Deal, which overwrites the pieces that still hold the items.
    ReclaimEventItems();
    // The queue may hold whole trays of empty slots.
    do
        Deal();
    while (std::ranges::all_of(list, &LevelBlock::IsEmpty));
    // The new pieces may not fit the board, so a refill has to be tested just as a move is.
    LevelPanel::instance->field->CheckGameOverLater();
    // Deal does not touch the slots' `isRotating`, so the mode is handed to them here. For slots
    // fresh from Init this is the first time.
    UpdateRotation();
}

void LevelBlocks::CheckAllEmpty()
{
    if (std::ranges::all_of(list, &LevelBlock::IsEmpty))
        RegenerateBlocks();
}

void LevelBlocks::Deal()
{
    LevelPanel& level = *LevelPanel::instance;
    const int slots = int(list.size());
    const std::vector<std::string> colors = ListExtensions::GetRandomList(Cfg::colors, slots);

    // The kinds of items are not mixed within a deal: a bonus level gives only bucks, waiting
    // items come next, and gems are drawn only when nothing waits.
    const bool dealsItems = !level.IsBonusLevel() && !itemMixins.empty();
    std::vector<std::string> mixins;
    if (level.IsBonusLevel())
        mixins.assign(kMixinsPerRefill, std::string(FieldCell::kBucks));
    else if (dealsItems)
        mixins.assign(itemMixins.begin(), itemMixins.begin() + std::min<int>(kMixinsPerRefill, int(itemMixins.size())));
    else
        mixins = DrawGemMixins();
    // Fill takes letters out of the shared `mixins`, so the number offered is noted before the
    // pieces are filled.
    const auto offered = std::ssize(mixins);

    if (!level.emitter)
        level.SelectBestEmitter();
    if (LevelPanel::extraLogs) {
        Log::Message("Generate with emitter {} queue: {}", level.emitter->GetName(),
                     ListExtensions::ToJoinedString(queue, ", "));
    }
    const std::vector<std::string> names = level.emitter->Generate(slots, queue, level.field->GetMask());
    // With `at`, a list of names or colours that is shorter than the tray throws instead of
    // reading past its end.
    for (size_t slot = 0; slot < list.size(); ++slot)
        list[slot]->Fill(names.at(slot), colors.at(slot), mixins);

    // An item waits until a piece takes it, which the pieces of a resumed save do not.
    if (dealsItems)
        itemMixins.erase(itemMixins.begin(), itemMixins.begin() + offered - std::ssize(mixins));
}

/// The keys and stars of pieces that are replaced unplayed, as by a revive, are dealt again.
void LevelBlocks::ReclaimEventItems()
{
    std::vector<std::string> items;
    for (const LevelBlock* piece : list) {
        for (const LevelBlock::Cell& cell : piece->cells) {
            if ((cell.item == FieldCell::kKey || cell.item == FieldCell::kStar) && IsStillInPlay(cell.item))
                items.push_back(cell.item);
        }
    }
    // They go to the head of the list, so the next deal offers them before the items that were
    // already waiting.
    itemMixins.insert(itemMixins.begin(), items.begin(), items.end());
}

std::vector<std::string> LevelBlocks::DrawGemMixins() const
{
    // The first number is how many gems, the second its weight. The weights add up to 100, so 65
    // deals in 100 offer three gems and 4 offer none.
    static const auto counts = WeightList<int>().Add(3, 65).Add(0, 4).Add(1, 7).Add(2, 24);

    const std::vector<std::string> available = GetAvailableMixins();
    std::vector<std::string> gems;
    for (int count = available.empty() ? 0 : counts.GetRandomElement(); count > 0; --count)
        gems.push_back(ListExtensions::GetRandom(available));
    return gems;
}

std::vector<std::string> LevelBlocks::GetAvailableMixins() const
{
    std::vector<std::string> letters;
    for (const GoalView* goal : LevelPanel::instance->goals->goals) {
        for (const auto& [goalName, letter] : kGemOfGoal) {
            if (goal->goalName == goalName && !goal->IsAccomplished(true))
                letters.emplace_back(letter);
        }
    }
    return letters;
}

void LevelBlocks::BlockPlaced()
{
    // The mode lasts for one placed piece. It is switched off before the refill, so that new
    // pieces do not arrive turnable.
    if (std::exchange(isRotationMode, false))
        UpdateRotation();
    CheckAllEmpty();
}

int LevelBlocks::GetItemCount(std::string_view itemName) const
{
    auto count = std::ranges::count(itemMixins, itemName);
    for (const LevelBlock* piece : AllPieces())
        count += std::ranges::count(piece->cells, itemName, &LevelBlock::Cell::item);
    return int(count);
}

std::vector<NullableText> LevelBlocks::GetQueueString() const
{
    std::vector<NullableText> entries;
    for (const LevelBlock* piece : list)
        entries.push_back(piece->GetUniqueName());
    entries.insert(entries.end(), queue.begin(), queue.end());
    return entries;
}

bool LevelBlocks::ActivateRotation()
{
    if (isRotationMode || LevelPanel::instance->state != GameState::Active)
        return false;
    isRotationMode = true;
    UpdateRotation();
    return true;
}

bool LevelBlocks::ActivateExtraBlock()
{
    if (extraBlock->isOpened || LevelPanel::instance->state != GameState::Active)
        return false;
    // The flag is set first because UpdateState reads it to choose between opening and closing.
    extraBlock->isOpened = true;
    extraBlock->UpdateState(true);
    return true;
}

void LevelBlocks::UpdateRotation()
{
    for (LevelBlock* piece : list) {
        piece->isRotating = isRotationMode;
        piece->UpdateRotation();
    }
}

bool LevelBlocks::HasSpareMove() const
{
    const BoardMask board = LevelPanel::instance->field->GetMask();
    const auto fits = [&](const LevelBlock* piece) {
        const BlocksData* shape = piece->IsEmpty() ? nullptr : &piece->Shape();
        // A turn is a step to the shape that `rotate` names, and four steps cover every
        // orientation. The loop also stops if the catalogue lacks the next shape, and an empty
        // piece never enters it.
        for (int turns = piece->isRotating ? 4 : 1; shape && turns > 0; --turns) {
            if (board.CanPlaceAnywhere(*shape))
                return true;
            shape = Cfg::blocks.Find(shape->rotate);
        }
        return false;
    };
    // The slots' pieces count only while they may be turned. The parked piece is tried in any
    // case.
    return fits(extraBlock->block) || (isRotationMode && std::ranges::any_of(list, fits));
}

bool LevelBlocks::IsDragging() const
{
    return extraBlock->block->isDragging || std::ranges::any_of(list, &LevelBlock::isDragging);
}

void LevelBlocks::StopUserActions()
{
    for (LevelBlock* piece : AllPieces())
        piece->StopUserAction();
}

void LevelBlocks::FinishParking()
{
    // Only pieces from the slots can park, so the warehouse's own is left out. Completing the
    // tween runs PutBlock, which may refill the tray during this loop; that is fine for the
    // iteration because a refill reuses the same slots.
    for (LevelBlock* piece : list)
        piece->FinishParking();
}

void LevelBlocks::HideBlocks()
{
    container->SetActive(false);
}

void LevelBlocks::StartBlockAnimation()
{
    container->SetActive(true);
    for (LevelBlock* piece : list) {
        if (!piece->IsEmpty())
            piece->AnimateBlock();
    }
}

std::vector<LevelBlock*> LevelBlocks::AllPieces() const
{
    // A copy, so that adding the warehouse's piece leaves `list` as it is.
    std::vector<LevelBlock*> pieces = list;
    pieces.push_back(extraBlock->block);
    return pieces;
}

} // namespace zelkor
