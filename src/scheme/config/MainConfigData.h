#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// One step of a threshold list, which ascends by `value`: the last step that a measure reaches names the emitter.
struct EmitterSettingsData {
    int value = 0;
    /// "default" leaves the choice to the next list.
    NullableText emitter;

    static const RecordFormatter<EmitterSettingsData> kFormatter;
};

/// The factors by which an emitter weights a shape, according to what the shape could do on the board.
struct EmitterCoefData {
    /// It can break a line.
    float luck = 0;
    /// It can break two or more.
    float goodTurn = 0;
    float noPlace = 0;
    float onePlace = 0;
    /// For the perimeter emitters: four factors with the three thresholds between them.
    NullableList<float> perimiter;

    static const RecordFormatter<EmitterCoefData> kFormatter;
};

/// Another emitter list for a player who keeps winning or losing. A count of 0 switches its condition off.
struct DynamicComplexityRuleData {
    /// By the player's adventure progress.
    bool MeetRequirements() const;

    NullableText name;
    int win = 0;
    int lose = 0;
    NullableList<EmitterSettingsData> emitters;

    static const RecordFormatter<DynamicComplexityRuleData> kFormatter;
};

/// From `minLevel` on, the first rule that applies replaces the adventure's emitter list.
struct DynamicComplexityData {
    int minLevel = 30;
    NullableList<DynamicComplexityRuleData> rules;

    static const RecordFormatter<DynamicComplexityData> kFormatter;
};

/// The document "main": scoring, the choice of emitters, the adventure's length and a few settings of the menus.
struct MainConfigData : VersionedConfig {
    /// The score for one line, two lines and so on; the last entry serves any more.
    NullableList<int> classicScoreTable;
    NullableList<int> adventureScoreTable;
    Nullable<DynamicComplexityData> dynamicComplexity;
    /// By the goals' progress in percent.
    NullableList<EmitterSettingsData> adventureEmitters;
    /// By the moves since the last revive.
    NullableList<EmitterSettingsData> reviveEmitters;
    NullableList<EmitterSettingsData> timeEmitters;
    /// By the score.
    NullableList<EmitterSettingsData> classicEmitters;
    NullableMap<EmitterCoefData> coefs;
    /// The revive offer's countdown in seconds.
    float reviveTime = 0;
    int levelsCount = 1;
    /// The index from which the levels repeat after the last one; 0 ends the adventure there instead.
    int repeatStart = 300;
    int rateUsLevel = 5;
    NullableText inviteLink;
    /// The avatars and the puzzle covers that ship with the game; the others are downloaded.
    NullableList<std::string> defaultAvatars = kEmpty;
    NullableList<std::string> embedCovers = kEmpty;

    static const RecordFormatter<MainConfigData> kFormatter;
};

} // namespace zelkor
