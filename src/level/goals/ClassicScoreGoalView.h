#pragma once

#include "level/goals/GoalView.h"

namespace zelkor {

class Label;

/// The score of a classic game, which runs up to its points over a few frames, under the best score so far. When it
/// reaches that, the record's marker comes down and takes its place.
class ClassicScoreGoalView : public GoalView {
public:
    int GetTotalPoints() const override { return currentImmidiate; }
    void SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult) override;
    void Add(int points, bool removeFloating) override;
    void UpdateView(bool animate) override;
    void Clear() override;

    /// Counts the points that are still running up.
    bool IsRecordBeaten() const { return isRecordHited || currentImmidiate >= currentRecord; }

    Label* label = nullptr;
    Label* recordLabel = nullptr;
    Node* record = nullptr;
    /// The marker's height before and after the record is reached.
    float upPosition = 79;
    float downPosition = -33;

    int currentRecord = 0;
    bool isRecordHited = false;
    /// With the points that are still running up.
    int currentImmidiate = 0;

private:
    void CountUp();
    /// True the one time in a game that the record falls.
    bool TakeRecord();
    void CelebrateRecord();
    void PlaceMarker(float share);
};

} // namespace zelkor
