/*
 * Stands four kissing couples along a track and wires up how they react to the heroine. AddCouples
 * walks the fixed table and picks the looks; AddCouple builds the pair, the kiss, the price sign
 * and the man's sight, a trigger box on the track before him. The animators answer the triggers
 * "Run" and "Hit", while a callback in each frame reads the gaze and the kiss to clear the sign
 * and break the partner's heart.
 */
#include "content/scenes/action/runner/parts.h"
#include "content/scenes/rigs.h"
#include "engine/physics/collider.h"

namespace content::runner {
namespace {

struct Suitor {
    // The rules read from it what he asks for.
    const char* name;
    const char* price;
    float distance;
    float across;
};

constexpr Suitor kSuitors[] = {{"Male1", "⭐⭐", 33.5f, 1.75f},
                               {"Male1", "⭐⭐", 52.5f, -1.75f},
                               {"Male2", "⭐⭐⭐", 70, 1.75f},
                               {"MaleV", "👑⭐⭐⭐", kFinish + 2.1f, -1.9f}};

// A man sees the heroine from this far, in any lane, so that what he does is played out ahead of her.
constexpr float kSight = 5.5f;
// He faces 145 degrees and she 215, so both look back down the track and partly at each other.
constexpr float kTurnedInwards = 35;

void DirectMan(Animator& man) {
    const Clip chase = clips::WithFace(clips::Run(kRunSpeed), {.smile = 1, .open = 0.5f});
    // "Run" sets him off, and at the gate it stops him again.
    man.State("Chase", chase)
        .State("Cheer", clips::Cheer())
        .Transition({.from = "Chase", .to = "Cheer", .when = {Condition::Trigger("Run")}})
        .Transition({.from = "Idle", .to = "Chase", .when = {Condition::Trigger("Run")}})
        .OnTrigger("Hit", clips::Lasting(1.1f, clips::Surprised()))
        .Then("Chase");
}

void AddSight(Object& man, const art::Placement& couple, const Spline& track, float distance) {
    auto& sight = man.Add<BoxCollider>(Vec3(2 * kHalfTrackWidth, 2, kSight));
    sight.isTrigger = true;
    // Centred on the middle of the track whatever his lane, and 2.75 short of him: for 33.5 the
    // box covers 28 to 33.5. Point and turn are converted to his own space, so he must be placed
    // first; the rotation undoes his inward turn.
    sight.center = man.InverseTransformPoint(Along(track, distance - kSight / 2).at + kUp);
    sight.rotation = glm::inverse(man.Rotation()) * AngleAxis(couple.facing, kUp);
}

void AddCouple(Spline& track, Object& heroinesHead, const Suitor& suitor, const art::Look& his,
               const art::Look& hers) {
    const art::Placement place = Along(track, suitor.distance, suitor.across);
    Object& couple = art::Group(track.GetObject(), "Couple", place);
    const art::Person& man = art::Man(couple, {.at = {-0.34f, 0, 0},
                                               .facing = 180 - kTurnedInwards,
                                               .look = his,
                                               .detail = art::Detail::Low,
                                               .name = suitor.name});
    Object& kissHolder = couple.Create("Kiss");
    const art::Person& partner = art::Woman(
        couple,
        {.at = {0.34f, 0, 0}, .facing = 180 + kTurnedInwards, .look = hers, .detail = art::Detail::Low});

    KissingRig& kiss = AddKiss(kissHolder, *man.root, *partner.root);
    AddHeldHands(couple).Join(*kiss.partner2.body, *kiss.partner1.body);

    LookAtIk& gaze = AddGaze(man, heroinesHead, 0.6f);
    gaze.SetEnabled(false);
    fx::Hearts(*man.head, {.scale = 0.8f}).GetObject().name = "HeartStream";
    AddSight(*man.root, place, track, suitor.distance);
    DirectMan(*man.animator);
    partner.animator->OnTrigger("Run", clips::Tantrum()).OnTrigger("Hit", clips::FallBack());

    Object& price = art::WorldLabel(couple, suitor.price, {0, 2.3f, 0}, {1.9f, 0.55f}, true).root;
    ParticleSystem& heartbreak = fx::BrokenHearts(*partner.head);
    EachFrame(couple, [&] {
        // The gaze at the heroine starts switched off, so finding it on means that he is hers. A
        // kiss weight of 2 clears the price too, but leaves the partner's heart whole.
        if (gaze.IsEnabled() || kiss.weight >= 2) price.SetActive(false);
        if (gaze.IsEnabled()) heartbreak.Play();
    });
}

}  // namespace

void AddCouples(Spline& track, Object& heroinesHead, int firstLook) {
    int look = firstLook;
    for (const Suitor& suitor : kSuitors) {
        // Compares addresses, so the loop must go by reference; with a copy nobody would be the
        // groom.
        const bool isPrizeCatch = &suitor == &kSuitors[std::size(kSuitors) - 1];
        AddCouple(track, heroinesHead, suitor, isPrizeCatch ? looks::Groom() : looks::Man(look),
                  isPrizeCatch ? looks::Bride() : looks::Woman(look + 1));
        // The runner passes 0, 3 and 6 as first looks and the groom uses no number, so the three
        // tracks get men 0 to 2, 3 to 5 and 6 to 8.
        ++look;
    }
}

}  // namespace content::runner
