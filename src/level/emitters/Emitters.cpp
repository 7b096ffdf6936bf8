/*
 * Draws shapes at random from the catalogue in Cfg::blocks. The weighted emitters survey each
 * shape on the board, scale its configured weight by what it could do there, and let a WeightList
 * make the picks. The returned pointers lead into Cfg::blocks, so they hold only while that
 * catalogue stays in place.
 */
#include "level/emitters/Emitters.h"

#include "app/Cfg.h"
#include "core/logs/Logs.h"
#include "core/math/WeightList.h"
#include "engine/base/Log.h"
#include "scheme/config/MainConfigData.h"

namespace zelkor {
namespace {

using ShapeWeights = WeightList<const BlocksData*>;

constexpr float kReviveLineFactor = 3;

/// Keeps the sum over a catalogue within an int, whatever the coefficients.
int WholeWeight(float weight)
{
    // Up to 127 shapes at this cap still fit in an int: 127 * 2^24 is just below 2^31.
    constexpr float kHeaviest = 1 << 24;
    // The fraction is cut off, so a weight of 0.9 becomes 0.
    return weight > 0 ? int(std::min(weight, kHeaviest)) : 0;
}

void LogWeights(const ShapeWeights& weights)
{
    Log::Message("{}", weights.ToString([](const BlocksData* shape) { return shape->ToString(); }));
}

} // namespace

const EmitterCoefData& WeighingEmitter::Coefs() const
{
    // GetName() is virtual, so a derived emitter reads its own entry even when the Draw that runs
    // is inherited.
    return Cfg::main->coefs->at(GetName());
}

float WeighingEmitter::GetLuckCoef() const
{
    return Coefs().luck;
}

float WeighingEmitter::GetGoodTurnCoef() const
{
    return Coefs().goodTurn;
}

float WeighingEmitter::GetNotPlacableCoef() const
{
    return Coefs().noPlace;
}

float WeighingEmitter::GetOnePlaceCoef() const
{
    return Coefs().onePlace;
}

float WeighingEmitter::Weigh(const BlocksData& shape, BoardMask::Prospects prospects) const
{
    // The base weight is looked up under "standard" for the whole family. Only the coefficients
    // below follow the emitter's own name.
    auto weight = float(shape.GetWeight(StandardEmitter::Name));
    if (prospects.positions == 0)
        weight *= GetNotPlacableCoef();
    if (prospects.positions == 1)
        weight *= GetOnePlaceCoef();
    // The two line factors stack: a weight of 10 with goodTurn 2 and luck 1.5 becomes 30 when two
    // lines can break.
    if (prospects.linesBreak >= 2)
        weight *= GetGoodTurnCoef();
    if (prospects.linesBreak >= 1)
        weight *= GetLuckCoef();
    return weight;
}

EmitterBase::Shapes StandardEmitter::Draw(int count, const BoardMask& board) const
{
    ShapeWeights weights;
    for (const auto& [name, shape] : Cfg::blocks) {
        const auto prospects = board.Survey(shape);
        if (logsWeighing)
            Log::Message("Block {} break {} lines. Have {} positions", name, prospects.linesBreak, prospects.positions);
        weights.Add(&shape, WholeWeight(Weigh(shape, prospects)));
    }
    if (Logs::isActive)
        LogWeights(weights);
    return weights.GetRandomDuplicatedList(count);
}

EmitterBase::Shapes PerimeterEmitter::Draw(int count, const BoardMask& board) const
{
    ShapeWeights weights;
    for (const auto& [name, shape] : Cfg::blocks) {
        const auto prospects = board.Survey(shape);
        const float perimeter = board.BestPerimeterCoef(shape);
        if (logsWeighing) {
            Log::Message("Block {} break {} lines. Have {} positions. Perimeter: {}", name, prospects.linesBreak,
                         prospects.positions, perimeter);
        }
        weights.Add(&shape, WholeWeight(Weigh(shape, prospects) * PerimeterFactor(perimeter)));
    }
    if (logsWeighing)
        LogWeights(weights);

    Shapes shapes = weights.GetRandomUniqueList(count);
    // A list that comes back short is filled up with draws that may repeat.
    while (std::ssize(shapes) < count)
        shapes.push_back(weights.GetRandomElement());
    return shapes;
}

float PerimeterEmitter::PerimeterFactor(float perimeter) const
{
    // Factors at the even places, and the thresholds between them at the odd ones.
    constexpr size_t kLastFactor = 6;
    const auto& bands = *Coefs().perimiter;
    size_t factor = 0;
    // Climbs while the threshold is reached, so the thresholds must ascend. With {1, 0.3, 2, 0.6,
    // 3, 0.9, 4}, a perimeter of 0.6 passes 0.3 and 0.6 and gets the factor 3.
    while (factor < kLastFactor && perimeter >= bands.at(factor + 1))
        factor += 2;
    return bands.at(factor);
}

EmitterBase::Shapes ReviveEmitter::Draw(int count, const BoardMask& board) const
{
    ShapeWeights fitting;
    ShapeWeights misfits;
    for (const auto& [name, shape] : Cfg::blocks) {
        const auto prospects = board.Survey(shape);
        // One line or several give the same tripling.
        const float weight = float(shape.GetWeight(Name)) * (prospects.linesBreak > 0 ? kReviveLineFactor : 1);
        (prospects.positions > 0 ? fitting : misfits).Add(&shape, WholeWeight(weight));
    }
    if (Logs::isActive)
        LogWeights(fitting);
    return (fitting.Count() > 0 ? fitting : misfits).GetRandomDuplicatedList(count);
}

EmitterBase::Shapes TestEmitter::Draw(int count, const BoardMask&) const
{
    Shapes catalogue;
    for (const auto& [name, shape] : Cfg::blocks)
        catalogue.push_back(&shape);

    Shapes shapes;
    while (std::ssize(shapes) < count)
        shapes.push_back(catalogue.at(RNG::Index(catalogue.size())));
    return shapes;
}

} // namespace zelkor
