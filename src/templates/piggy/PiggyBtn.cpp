/*
 * Builds the piggy bank's menu button and gives its animator three clips. The clips share one
 * PiggyLook, a set of plain node pointers that is copied into each clip's lambda. Two of them just
 * set a still pose at once and leave their sequence empty, while the third starts from that pose
 * and queues timed steps.
 */
#include "engine/motion/Animator.h"
#include "templates/menu/SideButton.h"
#include "templates/piggy/PiggyTemplates.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

/// The clips of the button.
struct PiggyLook {
    void Rest(bool isFull) const
    {
        icon->SetScale(1);
        note->SetActive(false);
        badge->SetActive(isFull);
        glow->SetActive(isFull);
    }

    /// Notes drop into the slot, and the piggy gulps each one down.
    void Add(Sequence& clip) const
    {
        constexpr int kNotes = 3;
        constexpr float kDropTime = 0.26f;
        constexpr float kGulpTime = 0.09f;
        constexpr Vec2 kAbove{10, 130};
        constexpr Vec2 kSlot{10, 50};

        // Takes effect while the clip is being built, not as a step of it. It undoes a leftover
        // squash and hides the note, badge and glow before the first drop.
        Rest(false);
        for (int dropped = 0; dropped < kNotes; ++dropped) {
            // One round takes 0.26 for the fall and 2 x 0.09 for the squash and its way back, 0.44
            // in all, so three notes take 1.32. The note is moved before it is shown, or it would
            // flash in the slot where the last one vanished.
            clip.AppendCallback(note, [note = note, kAbove] { note->SetPosition(kAbove).SetActive(true); })
                .Append(Tween::Move(*note, kSlot, kDropTime).SetEase(Ease::InQuad))
                .AppendCallback(note, [note = note] { note->SetActive(false); })
                .Append(Tween::Scale(*icon, {1.16f, 0.88f}, kGulpTime).SetLoops(2, LoopType::Yoyo));
        }
    }

    Node* icon;
    Node* note;
    Node* badge;
    Node* glow;
};

} // namespace

skin::Piece<PiggyBtn> PiggyButton(Node& parent)
{
    const auto side = skin::SideButton(parent, skin::IconPath("Piggy")).Named("piggyBtn");
    const auto button = side.Tappable<PiggyBtn>();
    button->bucksLabel = side.label.Named("bucksLabel");

    Node& glow = skin::Rays(side.disc, 190, skin::Yellow.light);
    // First among the children of the disc, so the rays lie behind the others.
    glow.SetSiblingIndex(0);
    const PiggyLook look{side.icon, skin::ItemIcon(side, "bucks", 60).Rotated(70), side.badge.Named("badge"), &glow};
    button->animator = side.With<Animator>();
    button->animator->AddClip(PiggyBtn::ActiveTrigger, [look](Sequence&) { look.Rest(false); });
    button->animator->AddClip(PiggyBtn::FullTrigger, [look](Sequence&) { look.Rest(true); });
    button->animator->AddClip(PiggyBtn::AddTrigger, [look](Sequence& clip) { look.Add(clip); });
    return button;
}

} // namespace zelkor
