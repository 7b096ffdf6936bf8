#pragma once

#include "level/emitters/EmitterBase.h"
#include "level/field/BoardMask.h"

namespace zelkor {

struct EmitterCoefData;

/// Weighs each shape by what it could do on the board, with the coefficients that the main configuration holds under
/// the emitter's name.
class WeighingEmitter : public EmitterBase {
public:
    float GetLuckCoef() const;
    float GetGoodTurnCoef() const;
    float GetNotPlacableCoef() const;
    float GetOnePlaceCoef() const;

protected:
    const EmitterCoefData& Coefs() const;
    float Weigh(const BlocksData& shape, BoardMask::Prospects prospects) const;
};

/// Gives a family member its name, which is all that sets it apart.
template <class Member, class Family>
class NamedEmitter : public Family {
public:
    std::string GetName() const override { return Member::Name; }
};

/// May deal a shape more than once.
class StandardEmitter : public NamedEmitter<StandardEmitter, WeighingEmitter> {
public:
    static constexpr const char* Name = "standard";

private:
    Shapes Draw(int count, const BoardMask& board) const override;
};

struct Standard2Emitter : NamedEmitter<Standard2Emitter, StandardEmitter> {
    static constexpr const char* Name = "standard2";
};

struct Easy2Emitter : NamedEmitter<Easy2Emitter, StandardEmitter> {
    static constexpr const char* Name = "easy2";
};

struct Easy3Emitter : NamedEmitter<Easy3Emitter, StandardEmitter> {
    static constexpr const char* Name = "easy3";
};

struct HardEmitter : NamedEmitter<HardEmitter, StandardEmitter> {
    static constexpr const char* Name = "hard";
};

/// Also weighs how snugly a shape would sit, and deals different shapes for as long as the catalogue has them.
class PerimeterEmitter : public NamedEmitter<PerimeterEmitter, WeighingEmitter> {
public:
    static constexpr const char* Name = "perimeter";

private:
    Shapes Draw(int count, const BoardMask& board) const override;
    float PerimeterFactor(float perimeter) const;
};

struct Perimeter2Emitter : NamedEmitter<Perimeter2Emitter, PerimeterEmitter> {
    static constexpr const char* Name = "perimeter2";
};

/// Deals only shapes that fit, if any does, and favours those that break a line.
class ReviveEmitter : public NamedEmitter<ReviveEmitter, EmitterBase> {
public:
    static constexpr const char* Name = "revive";

private:
    Shapes Draw(int count, const BoardMask& board) const override;
};

/// Any shape, whatever the board.
class TestEmitter : public NamedEmitter<TestEmitter, EmitterBase> {
public:
    static constexpr const char* Name = "test";

private:
    Shapes Draw(int count, const BoardMask& board) const override;
};

} // namespace zelkor
