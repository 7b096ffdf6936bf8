#pragma once

namespace zelkor {

class AdRevenueEvent;
class AdShownEvent;
class FinishLevelEvent;
class RecordHitedEvent;
class TutorialStepEvent;

/// Passes a player's milestones and the ads that were seen from the Stats bus on to the attribution service. Its key
/// and its secret are those of the deployment.
class AttributionController {
public:
    /// It listens from the scheduler's next pass on.
    static void Init();

private:
    static void InitLater();
    static void WhenAddShown(const AdShownEvent& ad);
    static void WhenTutorialStep(const TutorialStepEvent& tutorial);
    static void WhenAddRevenue(const AdRevenueEvent& ad);
    static void WhenFinishLevel(const FinishLevelEvent& finish);
    static void WhenRecordHited(const RecordHitedEvent&);
};

} // namespace zelkor
