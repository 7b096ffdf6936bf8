#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "monkey/Dice.h"
#include "support/Driver.h"

namespace zelkor {

class LevelBlock;

/// A player with no plan, and the mishaps of such a player's day. It only does what a finger, a keyboard or the device
/// could do. In a level it has spells of playing well, so that it wins some and gets to see the whole game.
class Monkey {
public:
    Monkey(Driver& game, Dice& dice) : game(game), dice(dice) {}

    /// One deed, which takes from one frame to a few seconds and leaves the game running, with the pointer up.
    void Act();

    /// The latest deeds, oldest first, each with its frame and the screen that was on top.
    const std::deque<std::string>& Diary() const { return diary; }

    /// The frame that took the game the longest time on this machine's own clock, and the deed before it.
    struct SlowestFrame {
        std::chrono::steady_clock::duration took{};
        int frame = 0;
        std::string after;
    };
    const SlowestFrame& Slowest() const { return slowest; }

private:
    struct Deed {
        int weight;
        void (Monkey::*perform)();
    };

    void DoOneOf(std::span<const Deed> deeds);
    /// Runs the frames one at a time, and times them.
    void Play(int frames, TimeSpan step = Driver::kFrameStep);
    void Note(std::string_view deed);

    void TapControl();
    void TapAnywhere();
    void TapAt(Vec2 point);
    void DragControl();
    void DragAnywhere();
    void TurnWheel();
    void LetGo();

    void PlayWell();
    void PlayBadly();
    /// Lets the piece go with the top left corner of its box on that square.
    void Carry(LevelBlock& piece, int col, int row);

    /// Something that needs no pointer, and so can also happen in the middle of a drag.
    void Interrupt();
    void Idle();
    void Stall();
    void PressBack();
    void Type();
    void Pause();
    void Resize();
    void JumpClock();
    void ChangeNetwork();
    void ChangeAds();
    void EndOpenAd();

    /// A node that hears the pointer and that a finger can reach, or null.
    Node* PickControl();
    Vec2 Anywhere();

    Driver& game;
    Dice& dice;
    /// What is left of a spell of playing well.
    int goodMoves = 0;
    std::deque<std::string> diary;
    SlowestFrame slowest;
};

} // namespace zelkor
