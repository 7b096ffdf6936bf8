// The choice of the emitter, which is how the game grows kinder or harder as a level goes on.

#include "app/Cfg.h"
#include "app/Flags.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "core/logs/Logs.h"
#include "engine/base/Log.h"
#include "level/LevelPanel.h"
#include "level/emitters/Emitters.h"
#include "level/goals/LevelGoals.h"
#include "scheme/config/MainConfigData.h"

namespace zelkor {
namespace {

/// In a list, this leaves the choice to the next rule.
constexpr std::string_view kNoChoice = "default";

template <class... Kinds>
std::vector<std::unique_ptr<EmitterBase>> OneOfEach()
{
    std::vector<std::unique_ptr<EmitterBase>> emitters;
    (emitters.push_back(std::make_unique<Kinds>()), ...);
    return emitters;
}

template <class... Args>
void PopUp(fmt::format_string<Args...> format, Args&&... args)
{
    if (LevelPanel::extraLogs)
        Logs::ShowPopup(fmt::format(format, std::forward<Args>(args)...), "", LogType::Warning);
}

} // namespace

std::vector<std::unique_ptr<EmitterBase>> LevelPanel::MakeEmitters()
{
    return OneOfEach<StandardEmitter, ReviveEmitter, TestEmitter, Easy2Emitter, Easy3Emitter, HardEmitter,
                     PerimeterEmitter, Perimeter2Emitter, Standard2Emitter>();
}

void LevelPanel::SelectBestEmitter()
{
    if (const auto name = GetEmitterNameByValue(*Cfg::main->reviveEmitters, movesAfterRevive); name != kNoChoice) {
        PopUp("revive {}", name);
        return ChangeEmitter(name);
    }
    if (defaultEmitterName != LevelData::kEmitterNotSet) {
        if (extraLogs)
            Log::Message("Default emitter set {}", defaultEmitterName);
        return ChangeEmitter(defaultEmitterName);
    }

    const std::vector<EmitterSettingsData>& adventureList = ChooseComplexity();
    if (mode == GameMode::Adventure) {
        if (const auto name = GetEmitterNameByValue(adventureList, goals->GetProgressPercent()); name != kNoChoice) {
            PopUp("adventure {}:{}", complexityName, name);
            return ChangeEmitter(name);
        }
    } else if (const auto name = GetEmitterNameByValue(*Cfg::main->classicEmitters, goals->GetClassicScore());
               name != kNoChoice) {
        PopUp("classic {}", name);
        return ChangeEmitter(name);
    }

    if (extraLogs)
        Log::Message("No one active, set standard");
    ChangeEmitter(StandardEmitter::Name);
}

/// Sets `complexityName`, and gives the adventure's list under that rule.
const std::vector<EmitterSettingsData>& LevelPanel::ChooseComplexity()
{
    const Nullable<DynamicComplexityData>& complexity = Cfg::main->dynamicComplexity;
    if (Flags::dynamicComplexity && complexity && Profile::adventure.data->currentLevel >= complexity->minLevel) {
        for (const DynamicComplexityRuleData& rule : complexity->rules.OrEmpty()) {
            if (rule.MeetRequirements()) {
                complexityName = rule.name.OrEmpty();
                return *rule.emitters;
            }
        }
    }
    complexityName = "none";
    return *Cfg::main->adventureEmitters;
}

std::string LevelPanel::GetEmitterNameByValue(const std::vector<EmitterSettingsData>& list, int value)
{
    const auto above =
        std::ranges::find_if(list, [&](const EmitterSettingsData& entry) { return entry.value > value; });
    return above == list.begin() ? "" : std::prev(above)->emitter.OrEmpty();
}

void LevelPanel::ChangeEmitter(const std::string& name)
{
    if (extraLogs)
        Log::Message("change emitter: {}", name);
    emitter = &FindEmitter(name);
    onEmitterChange.Fire(name);
}

const EmitterBase& LevelPanel::FindEmitter(const std::string& name) const
{
    const auto found = std::ranges::find(emitters, name, &EmitterBase::GetName);
    if (found == emitters.end())
        throw Error("There is no emitter \"{}\"", name);
    return **found;
}

} // namespace zelkor
