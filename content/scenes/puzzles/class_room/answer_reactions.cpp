/*
 * Prepares three outcomes of the note in advance and plays one of them when the girlfriend begins
 * to look. Each ReactionTo function adds its states, effects and marks while the scene is built,
 * and returns a closure that only sets them going. AddAnswerReactions watches every frame,
 * compares the reply with the texts held by the ButtonController and runs the closure that fits.
 */
#include "content/art/clips/stock.h"
#include "content/scenes/puzzles/class_room/acts.h"

namespace content::class_room {
namespace {

using art::Tone;
using MiniGames::ClassRoom::ButtonController;
using Reaction = std::function<void()>;

constexpr Placement kUnderTheNote{.anchor = anchor::kBottom, .at = {0, 150}};

// The admirer's sobs give the player away.
Reaction ReactionToRebuff(const Triangle& cast, Object& hud) {
    cast.player.animator->State("Caught", clips::Seated(clips::Scared()));
    cast.admirer.animator->State("Hurt", clips::Seated(clips::Cry()));
    cast.girlfriend.animator->State("Furious", clips::Seated(clips::Yell()));
    ParticleSystem& tears = fx::Tears(*cast.admirer.head);
    ParticleSystem& anger = fx::Anger(*cast.girlfriend.head);
    Object& busted = art::PopInBanner(hud, "Busted! 😡", Tone::Red, kUnderTheNote).root;
    // The caller passes a temporary Triangle, so the closure copies it; a captured reference would
    // dangle by the time of the look. The effects and the banner are references to scene objects
    // and may be captured as such.
    return [&, cast] {
        cast.player.animator->Play("Caught");
        cast.admirer.animator->Play("Hurt");
        cast.girlfriend.animator->Play("Furious");
        tears.Play();
        anger.Play();
        TweenScale(busted, 1, 0.4f).Ease(Ease::OutBack).Delay(0.3f);
    };
}

// The girlfriend only wonders.
Reaction ReactionToCompliment(const Triangle& cast) {
    for (const art::Person* lover : {&cast.player, &cast.admirer})
        lover->animator->State("Smitten", clips::Seated(clips::Lovestruck()));
    ParticleSystem& hearts = fx::Hearts(*cast.admirer.head);
    Object& doubt = art::DangerMark(*cast.girlfriend.head, "?", Tone::Purple, {0, 0.22f, 0});
    // Hidden until the closure switches it on, since the mark isn't a banner that waits to be
    // scaled up.
    doubt.SetActive(false);
    return [&, cast] {
        cast.player.animator->Play("Smitten");
        cast.admirer.animator->Play("Smitten");
        hearts.Play();
        doubt.SetActive(true);
    };
}

// The girlfriend reads it over his shoulder, as he meant her to.
Reaction ReactionToConfession(const Triangle& cast, Object& hud) {
    cast.player.animator->State("Smug", clips::WithFace(clips::Seated(clips::Victory()), clips::kSly));
    cast.admirer.animator->State("Amused", clips::Seated(clips::Laugh()));
    cast.girlfriend.animator->State("Aghast", clips::Seated(clips::Disbelief()));
    ParticleSystem& devil = fx::Reaction(*cast.player.head, "😈");
    ParticleSystem& heartbreak = fx::BrokenHearts(*cast.girlfriend.head);
    Object& scandal = art::PopInBanner(hud, "Scandal! 😱", Tone::Gold, kUnderTheNote).root;
    return [&, cast] {
        cast.player.animator->Play("Smug");
        cast.admirer.animator->Play("Amused");
        cast.girlfriend.animator->Play("Aghast");
        devil.Play();
        heartbreak.Play();
        MiniGames::PopUp(scandal);
    };
}

}  // namespace

void AddAnswerReactions(const Wiring& wiring, const Text& reply, const Triangle& cast) {
    const ButtonController& choices = wiring.choices;
    const Reaction rebuff = ReactionToRebuff(cast, wiring.hud);
    const Reaction compliment = ReactionToCompliment(cast);
    const Reaction confession = ReactionToConfession(cast, wiring.hud);
    // The closures and `cast` are copied, while `choices` and `reply` are held by reference, so
    // each frame compares the texts as they are then and not as they were when the scene was
    // built.
    EachFrame(*wiring.acting.firstPart, [=, &choices, &reply] {
        // She is looking once the weight of her gaze rises above zero. Each closure moves the
        // player out of "Seated", the state that Seat() starts him in, so one look brings one
        // reaction.
        if (choices.girlfri->positionWeight <= 0 || !cast.player.animator->IsIn("Seated")) return;
        // An empty reply means that nothing was written, and it counts as a rebuff. A text that
        // equals neither textLose nor textWin falls through to the confession.
        if (reply.text.empty() || reply.text == choices.textLose) {
            rebuff();
        } else if (reply.text == choices.textWin) {
            compliment();
        } else {
            confession();
        }
    });
}

}  // namespace content::class_room
