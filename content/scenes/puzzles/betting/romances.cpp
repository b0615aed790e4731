/*
 * Stages the reveal of a baby's colour and a man's choice between two women. In both, the actors
 * are not handed to the bet handler. A callback run each frame waits for a sign instead, the tint
 * of the baby's picture in one and the level's state in the other, then starts the acting once,
 * with an animator's state as the mark that it has begun. The picture is painted in code from
 * signed distances.
 */
#include "content/scenes/puzzles/betting/sets.h"
#include "content/scenes/puzzles/betting/stages.h"
#include "content/scenes/rigs.h"
#include "game/minigames/puzzles/betting/gender_reveal_bet_handler.h"

// The bets on matters of the heart.
namespace content::betting {

namespace {

using art::Person;
namespace palette = art::palette;

// A baby's face with a dummy, white so that it takes any tint.
Color PaintBaby(Vec2 uv) {
    // Folding x about the middle draws both eyes, ears and cheeks from a single disc each. The
    // origin is the centre of the face.
    const Vec2 point{std::abs(uv.x - 0.5f), uv.y - 0.45f};
    const auto disc = [&point](Vec2 centre, float radius) { return glm::distance(point, centre) - radius; };
    // Distances are negative inside a shape. Full cover is reached 0.0025 inside the edge and none
    // is left 0.0025 outside, which softens the edge over little more than one of the 256 pixels.
    const auto cover = [](float distance) { return std::clamp(0.5f - distance * 200, 0.0f, 1.0f); };
    // Measured from uv and not from the folded point, or there would be a second curl on the other
    // side.
    const float curl = std::abs(glm::distance(uv, Vec2(0.52f, 0.85f)) - 0.055f) - 0.004f;
    const float head = std::min({disc({0, 0}, 0.36f), disc({0.37f, -0.02f}, 0.075f), curl});
    // The larger of a distance and a negated one cuts the second disc out of the first, which
    // leaves a bright glint in each eye.
    const float eyes = std::max(disc({0.14f, 0.03f}, 0.052f), -disc({0.125f, 0.05f}, 0.016f));
    const float dummy = std::min(std::abs(disc({0, -0.16f}, 0.085f)) - 0.011f, disc({0, -0.16f}, 0.032f));
    const float cheeks = disc({0.22f, -0.1f}, 0.055f);
    const Color skin = Lerp(palette::kWhite, Color::Hex(0xffc8d8), cover(cheeks));
    const Color face = Lerp(skin, palette::kInk, cover(std::min({eyes, dummy, -head})));
    // Outside the head its negated distance counts as inside, so ink fills everything there. The
    // alpha then ends 0.02 beyond the edge, and what is left is an outline about 5 pixels wide.
    return face.WithAlpha(cover(head - 0.02f));
}

SpriteRenderer& AddEasel(Object& root) {
    constexpr Vec3 kMiddle{0, 1.15f, 0.1f};
    art::Shape easel;
    easel.Rod({0.3f, 0, 0.15f}, {0.08f, 1.2f, 0.2f}, 0.025f, art::paint::kWood).MirrorX();
    easel.Cylinder(0.45f, 0.04f, 0xfff3c8).Turned(90, 0, 0).At(kMiddle).Glowing(0.5f);
    easel.Ring(0.45f, 0.035f, art::paint::kGold).Turned(90, 0, 0).At(kMiddle).Glossy();
    art::Place(root, "Easel", easel);
    // Set slightly towards the camera, so that the picture lies in front of the disc and is not
    // hidden in it.
    Object& picture = root.Create("Baby", kMiddle - kForward * 0.05f);
    return picture.Add<SpriteRenderer>(Sprite::Painted("baby", 256, 256, PaintBaby), 0.76f);
}

ParticleSystem& ConfettiOf(Object& root, art::Paint color) {
    ParticleSystem& burst = fx::Confetti(root, {.at = {0, 0.8f, -0.4f}}, {color, color.Lighter(0.4f)});
    // The rain hangs under the burst's object, and the burst alone is returned to stand for the
    // pair.
    fx::ConfettiRain(burst.GetObject(), {.at = {0, 2.2f, 0}}, {color, color.Lighter(0.4f)});
    return burst;
}

}  // namespace

BetStage StageGenderReveal(Object& root) {
    BabyShower(root);
    AddCamera(root, kDuelView);
    auto& bet = root.Add<GenderRevealBetHandler>();
    bet.baby = AddEasel(root);
    bet.babyPink = Color::Hex(0xff8cc4);
    bet.babyBlue = Color::Hex(0x58b8ff);
    bet.confPink = ConfettiOf(root, palette::kPink);
    bet.confBlue = ConfettiOf(root, palette::kBlue);

    const Person& mother = art::Woman(
        root, {.at = {-0.74f, 0, 0}, .facing = 160, .look = looks::Wife().Recolored(palette::kPink)});
    const Person& father =
        art::Man(root, {.at = {0.74f, 0, 0}, .facing = 200, .look = looks::Man(4).Recolored(palette::kBlue)});
    mother.animator->Start("Hope", clips::Lovestruck()).State("Joy", clips::Cheer());
    father.animator->Start("Hope", clips::Impatient()).State("Joy", clips::Victory());
    EachFrame(root, [&] {
        // White means not revealed yet, so neither babyPink nor babyBlue may be plain white, or
        // the parents would go on waiting. Once the mother is in Joy, the callback does nothing
        // more.
        if (bet.baby->material.color == palette::kWhite || mother.animator->IsIn("Joy")) return;
        mother.animator->Play("Joy");
        father.animator->Play("Joy");
    });
    // No two people compete here, so two empty objects by the gifts stand in for the heads, and
    // the name tags float above those.
    return {bet, root.Create("PinkGift", {-0.24f, 0.14f, -0.5f}),
            root.Create("BlueGift", {0.24f, 0.14f, -0.5f})};
}

BetStage StageKiss(Object& root, const LevelController& level) {
    art::FlowerArch(art::Park(root, {.mood = art::Mood::Sunset}), {.at = {0, 0, 1.3f}, .scale = 0.95f});
    AddCamera(root, kDuelView);
    const Person& rosa = art::Woman(root, {.at = {-0.6f, 0, 0.12f}, .facing = 150, .look = looks::Heroine()});
    const Person& bella = art::Woman(
        root, {.at = {0.64f, 0, 0}, .facing = 208, .look = looks::Woman(5).Recolored(palette::kBlue)});
    const Person& man = art::Man(root, {.at = {0, 0, 0.05f}, .facing = 180, .look = looks::Groom()});
    rosa.animator->Start("Wait", clips::Flirt()).State("Chosen", clips::Kiss());
    man.animator->Start("Wait", clips::Think()).State("Chosen", clips::Kiss());
    bella.animator->Start("Wait", clips::Shy())
        .State("Spurned", clips::Surprised())
        .Then("Cry", clips::Cry());

    KissingRig& kiss = AddKiss(root.Create("Kiss"), *rosa.root, *man.root);
    // Enabled from the start, so that later only its weight has to be raised.
    kiss.SetEnabled(true);
    ParticleSystem& hearts = fx::Hearts(*rosa.head);
    ParticleSystem& heartbreak = fx::BrokenHearts(*bella.head);

    // This bet is decided the moment that it starts, so the acting begins as soon as it is placed.
    EachFrame(root, [&] {
        // Chosen has no state to follow it, so the man stays there and the scene is set off just
        // once.
        if (level.State() < BetState::BetPlay || man.animator->IsIn("Chosen")) return;
        for (const Person* lover : {&rosa, &man}) lover->animator->Play("Chosen", 0.4f);
        bella.animator->Play("Spurned");
        // Square to each other would be 90 and 270 degrees; 112 and 256 leave both faces partly
        // turned to the camera. The turns end at 0.35 seconds, while the kiss sets in at 0.15 and
        // is complete at 0.55.
        TweenRotate(*rosa.root, {0, 112, 0}, 0.35f);
        TweenRotate(*man.root, {0, 256, 0}, 0.35f);
        TweenField(kiss, kiss.weight, 1, 0.4f).Delay(0.15f);
        hearts.Play();
        heartbreak.Play();
    });
    // Whichever option the player picks, the man turns to rosa, whose head goes first and so
    // carries the name of option1.
    return {root.Add<ChooseKissBet>(), *rosa.head, *bella.head};
}

}  // namespace content::betting
