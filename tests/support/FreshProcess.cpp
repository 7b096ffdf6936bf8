/*
 * Puts the state that the game keeps for the whole process back to what it was at the start. The
 * constructor saves plain statics through Keep, which stores for each a function that writes the
 * first value back; modules with state of their own are cleared by calls in Restore. Restore takes
 * the scene down first, then drops input and scheduled work, clears the modules, runs the saved
 * functions and at last removes listeners. The saved values are copied back, so Restore can run
 * after each of many tests.
 */
#include "support/FreshProcess.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/Flags.h"
#include "app/abtests/AB.h"
#include "app/profile/Profile.h"
#include "app/startup/RemoteConfigManager.h"
#include "cheats/AIController.h"
#include "cheats/admin/Admin.h"
#include "cheats/admin/AdminPanel.h"
#include "core/calendar/Calendar.h"
#include "core/logs/Logs.h"
#include "core/math/Uuid7.h"
#include "core/net/InternetChecker.h"
#include "core/net/Server.h"
#include "core/time/DelayedCall.h"
#include "core/time/Ticker.h"
#include "core/utils/PlatformUtils.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/input/Input.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/text/GlyphAtlas.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/cells/CellPrizeView.h"
#include "level/cells/CellStarView.h"
#include "level/emitters/EmitterBase.h"
#include "meta/avatars/AvatarsChestLogic.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/album/AvatarsTabBehaviour.h"
#include "meta/bank/PackManager.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "meta/piggy/PiggyBtn.h"
#include "meta/profile/AchievementsTabBehaviour.h"
#include "meta/profile/EditProfilePanel.h"
#include "meta/profile/Notifications.h"
#include "meta/profile/ProfileButton.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/puzzles/PuzzlesTabBehaviour.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "meta/wallet/WalletBehaviour.h"
#include "meta/wheel/WheelManager.h"
#include "services/ads/AdCover.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsPauseBehaviour.h"
#include "services/stats/ZelkorStats.h"
#include "ui/audio/SoundController.h"
#include "ui/dialogs/GiveItemPanel.h"
#include "ui/dialogs/LanguagePanel.h"
#include "ui/images/ImageCache.h"
#include "ui/lang/Lang.h"
#include "ui/lang/LangText.h"
#include "ui/lang/SwapFonts.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {

// Keep holds the field by reference and its value by copy, so only statics that outlive this
// object can be listed. The value is the one found when the constructor runs. A new static that a
// test can change belongs here, unless Restore resets its module.
FreshProcess::FreshProcess()
{
    Keep(Deployment::current);
    Keep(Log::isEnabled);
    Keep(Log::isForced);
    Keep(Haptics::isEnabled);

    Keep(Application::instance);
    Keep(Application::isFirstSession);
    Keep(Application::isStarted);
    Keep(Calendar::timeProvider);
    Keep(Logs::isActive);
    Keep(Logs::maxCount);
    Keep(Server::instance);
    Keep(InternetChecker::lastInternetStatus);

    Keep(PanelManager::parent);
    Keep(PanelManager::isPaused);
    Keep(PanelManager::showObserver);
    Keep(SoundController::instance);
    Keep(LangList::selectedCode);
    Keep(LangText::LabelSwapper);

    Keep(EmitterBase::logsWeighing);
    Keep(LevelController::isAvatarsWasActive);
    Keep(LevelController::skipAnimations);
    // Copied whole, so that what a test adds, such as collected["stars"], is gone afterwards.
    Keep(LevelController::collected);
    Keep(LevelController::startLevelTime);
    Keep(LevelPanel::instance);
    Keep(LevelPanel::hideBackBtn);

    Keep(ZelkorStats::addCommonFieldsToWarning);
    Keep(AdsController::showWarnings);

    Keep(Notifications::newPuzzle);
    Keep(ProfileButton::instances);
    Keep(EditProfilePanel::instance);
    Keep(AchievementsTabBehaviour::instance);
    Keep(TutorialManager::isTutorial);
    Keep(TutorialManager::currentStep);
    Keep(WalletBehaviour::instances);
    Keep(PiggyBtn::instance);
    Keep(PuzzlesTabBehaviour::instance);
    Keep(AvatarsTabBehaviour::instance);
    Keep(AvatarsManager::activeRange);
    Keep(StarfallManager::isOngoing);
    Keep(StarfallManager::startedRange);
    Keep(AdminPanel::instance);
}

void FreshProcess::Restore() const
{
    // Whatever the scene still holds goes first, while the statics that its components use are as the test left them.
    Scene::Clear();
    // Whether or not the test ended paused, the input that it queued or held is dropped.
    Input::Cancel();
    // Comes after the input is dropped, so that a press queued during the pause is not delivered
    // once the engine runs.
    Engine::SetPaused(false);
    EndWholeRun();
    // A call left over would otherwise run in the next test, after the configuration and profile
    // it was made with are gone.
    DelayedCall::RemoveAll();

    Cfg::Clear();
    Profile::Unload();
    Flags::Forget();
    Lang::Reset();
    AB::Clear();
    Logs::Clear();
    RemoteConfigManager::Reset();
    SwapFonts::Reset();
    AdsController::Reset();
    AdMediation::Reset();
    AdCover::Reset();
    AdsPauseBehaviour::ForgetPause();
    ZelkorStats::Reset();
    // Without this the first star broken in a later test would make no sound, and without the next
    // two calls prizes and sparks would take other paths than in the first test.
    CellStarView::ForgetSound();
    CellPrizeView::RestartFlights();
    ParticleEffect::RestartSeeds();
    PuzzleManager::Reset();
    AdventureMenuPanel::ForgetDeliveries();
    GiveItemPanel::ForgetWaiting();
    WheelManager::Reset();
    // Drops the factories given by AddFactory, together with what their handlers hold.
    Admin::Reset();
    AIController::Reset();
    PlatformUtils::ForgetAdsId();
    AvatarsChestLogic::ForgetOrders();
    Uuid7::ForgetSequences();
    GlyphAtlas::Forget();
    ImageCache::Clear();
    // Must come before the restorers: one of them puts back Calendar::timeProvider, whatever Init
    // has left in it.
    Calendar::Init({}, {}, {});
    // Run after the resets, so where a reset writes a kept static the saved value has the last
    // word.
    for (const auto& restore : restorers)
        restore();

    // Those that listen to them are made by the start-up, and some live as long as the process.
    Calendar::onStarted.RemoveAll();
    Calendar::onEnded.RemoveAll();
    Ticker::onEverySecond.RemoveAll();
    Ticker::onSpanTick.RemoveAll();
    InternetChecker::onInternetChanged.RemoveAll();
    Lang::onLanguageChanged.RemoveAll();
    AdCover::onChanged.RemoveAll();
    PackManager::onPurchaseSuccess.RemoveAll();
    PackManager::onPurchaseEnded.RemoveAll();
    Notifications::onNotificationUpdated.RemoveAll();
    WheelManager::onStateChanged.RemoveAll();
    AvatarsManager::onStateChanged.RemoveAll();
    StarfallManager::onStateChanged.RemoveAll();
    Admin::onHide.RemoveAll();
}

} // namespace zelkor
