#pragma once

#include <vector>

#include "meta/wheel/WheelDrift.h"
#include "meta/wheel/WheelSector.h"
#include "ui/flights/FlyingItem.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class CountdownTimer;
class LangText;
class ParticleEffect;

/// Flies from the extra sector to a sector that it upgrades.
class CloverFlyingItem : public FlyingItem {};

enum class WheelState { Idle, Spining, ReceivePrize, UpdateSectors };

/// The wheel of fortune. A spin is drawn and recorded as it starts, and the wheel then turns to the won sector. The
/// reward dialog pays the prize, unless the game is paused or the window taken away first: then it is paid on the spot.
/// Angles are in degrees, and the wheel's grows clockwise.
class WheelPanel : public PanelBehaviour {
public:
    /// Does nothing for a wheel without slots.
    static void Show();

    /// Ignored unless the wheel is idle and spins remain.
    void Spin();
    WheelState GetState() const { return state; }

    TapHandler* closeBtn = nullptr;
    TapHandler* infoBtn = nullptr;
    TapHandler* wheelBtn = nullptr;
    TapHandler* freeBtn = nullptr;
    TapHandler* adBtn = nullptr;
    WheelSectorsList* sectors = nullptr;
    Node* wheel = nullptr;
    /// The pointer.
    Node* ticker = nullptr;
    LangText* spinLabel = nullptr;
    Node* noSpinsContainer = nullptr;
    CountdownTimer* timer = nullptr;
    /// A CloverFlyingItem.
    Template clover;
    ParticleEffect* confetti = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;
    void OnFrame() override;
    void OnTapOutside() override { WhenClose(); }
    void OnPause(bool paused) override;
    void OnDestroy() override { PayPrize(); }

    void SetState(WheelState next);
    void ChangeSpeed();
    void UpdateSectors();
    void UpdateSpinState();
    void UpdateTicker(float step);
    WheelSector& GetSector(int index) const;

    void WhenClose();
    void WhenInfo();
    void WhenSpinTap();
    void WhenCountdownEnded();

    float PickStopAngle() const;
    void WhenSpinComplete();
    void FlyClover(int index);
    void ShowPrize();
    void PayPrize();
    /// Whether the prize was still owed. If so, the caller must now have it credited.
    bool ReleasePrize();
    const char* GetPrizeSource() const;
    void FinishSoon();
    void WhenPrizeReceived();

    WheelState state = WheelState::Idle;
    bool firstSpin = true;
    float wheelAngle = 0;
    WheelDrift drift;
    float tickerAngle = 0;
    bool isTickerFree = true;
    float sectorAngle = 0;
    float halfSectorAngle = 0;

    int luckIndex = 0;
    std::vector<int> increaseSlots;
    bool isFreeSpin = false;
    /// The won sector as it stood before the spin raised it.
    WheelSectorInfo prize;
    bool isPrizeOwed = false;
};

} // namespace zelkor
