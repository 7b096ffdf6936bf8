#pragma once

#include "engine/services/Analytics.h"

namespace zelkor {

class AdRevenueEvent;
class FinishLevelEvent;
class StartLevelEvent;
class TutorialStepEvent;

/// Passes the tutorial, the adventure's levels and ad revenue from the Stats bus on to the analytics service. The flag
/// `fbStatsDisabled` silences it.
class AnalyticsController {
public:
    /// After the profile has loaded.
    static void Init();

private:
    static void LogAdRevenue(const AdRevenueEvent& ad);
    static void WhenTutorialStep(const TutorialStepEvent& tutorial);
    static void LogFinishLevel(const FinishLevelEvent& finish);
    static void LogStartLevel(const StartLevelEvent& start);

    static void LogPlainEvent(const std::string& name);
    static void LogLevelEvent(const std::string& name, int level);
    /// Puts what describes the player before the event's own parameters.
    static EventParameters AddUserParams(const EventParameters& own);
};

} // namespace zelkor
