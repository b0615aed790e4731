/*
 * Builds a matching puzzle on a dating-show stage: a photo shows a couple, and the player has to
 * tap the same man and woman among the candidates on two tiers. BuildCardPairing creates the rules
 * component and its ModelManager, fills them with spots, candidates, slots and effects, and then
 * adds the interface and the reactions. Those two run each frame and follow the state the rules
 * keep, such as touchable, the filled flags and the selected people. A playing confettiLeft is
 * their common sign that the pair has been found. People are built small and live under holders
 * that enlarge them.
 */
#include "content/art/clips/keys.h"
#include "content/art/clips/stock.h"
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/puzzles/card_pairing/sets.h"
#include "content/scenes/rigs.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"
#include "game/minigames/puzzles/cardpairing/capsule_triggerer.h"

namespace content {
namespace {

using namespace MiniGames::CardPairing;
using namespace card_pairing;

constexpr Framing kStudioView{.from = {0, 5.9f, -11.3f}, .towards = {0, 2.1f, 0.3f}, .fieldOfView = 30};
constexpr Framing kKissView{
    .from = {0, 2.3f, -8.6f}, .towards = {0, 1.8f, -1.5f}, .fieldOfView = 32, .blendSeconds = 0.5f};

// The couple's fixed places in the photo suit people of this scale. Whatever holds people scales them back
// to life size.
constexpr float kPersonScale = 0.32f;
// Far outside the studio.
constexpr Vec3 kPhotoSet{40, 0, 0};

// No two are alike in the colour of their clothes or in their hair.
constexpr int kMenLooks[] = {0, 1, 2, 3, 4, 8};
constexpr int kWomenLooks[] = {0, 1, 2, 4, 7, 8};
constexpr int kStances[] = {1, 2, 3, 4, 5, 6, 8, 9};

// The factor is 1 / 0.32 = 3.125, so a person built at 0.32 ends up at 0.32 * 3.125 = 1. Local
// positions under the holder grow by the same factor, which AddPhotoSet has to allow for.
Object& PeopleHolder(Object& holder) {
    holder.SetLocalScale(1 / kPersonScale);
    return holder;
}

// Gives each candidate the same states. The integer "anim" picks a standing or photo pose, the
// triggers start idling and walking, and the named states are played directly by ActOutSetbacks
// and Celebrate.
void AddPoses(Animator& animator) {
    // Poses are numbered from 1 without gaps, although the stances skip 7: pose 6 is stance 6,
    // pose 7 is stance 8 and pose 8 is stance 9.
    int pose = 1;
    for (const int stance : kStances) animator.OnInteger("anim", pose++, clips::Stance(stance));
    // The photo is taken at once, so these have no lead-in.
    const clips::Pose leaning = clips::Pose().Back(0, 0, 3).Head(0, 0, 9).Face(clips::kHappy);
    const clips::Pose his = leaning.Right(clips::kOnHeart).Left(clips::kBehindBack);
    // The hands are set after the mirroring, so Left and Right here mean her own hands and are not
    // swapped along with the lean.
    const clips::Pose hers = leaning.Mirrored().Left(clips::kPalmForward).Right(clips::kBehindBack);
    animator.OnInteger("anim", ModelManager::kManPose, clips::Keys(his).Rest()).Fade(0);
    animator.OnInteger("anim", ModelManager::kWomanPose, clips::Keys(hers).Rest()).Fade(0);
    animator.OnTrigger("idle", clips::Lovestruck()).OnTrigger("walk", clips::Walk());
    animator.State("Shrug", clips::Shrug()).State("Rejected", clips::Disapprove());
    animator.State("Kiss", clips::Kiss()).State("Clap", clips::Clap());
}

// The rules glide people straight between their spots and the slots. From the back tier that way runs
// through the front row, so the body swerves through the row's nearest gap, most where it crosses the row.
Vec3 SwerveThroughFrontRow(const Person& person) {
    // The way is measured from the person's first position and not from the current one, so it
    // stays the same line during the whole walk.
    const Vec3 from = person.firstPosition;
    const Vec3& to = kSlots[person.gender ? 1 : 0];
    const Vec3 row = GapInFrontRow(0);
    // Past this check the start lies behind the front row and the slot before it, so neither
    // division below can be by zero and `crossing` lies strictly between 0 and 1.
    if (!person.isLocked || from.z <= row.z) return Vec3(0);
    const Vec3 way = to - from;
    const float along = glm::dot(person.GetObject().Position() - from, way) / glm::dot(way, way);
    // The share of the way at which the row is reached. From the back tier at z 1.6 to the slot at
    // z -1.5, past the row at 0.4, it is 1.2 / 3.1, or about 0.39.
    const float crossing = (from.z - row.z) / (from.z - to.z);
    if (along <= 0 || along >= 1) return Vec3(0);
    // The weight climbs from 0 at the start to 1 at the row and falls back to 0 at the slot, so
    // the body leaves and arrives without a jump.
    const float weight = along < crossing ? glm::smoothstep(0.0f, crossing, along)
                                          : 1 - glm::smoothstep(crossing, 1.0f, along);
    const float crossingX = glm::mix(from.x, to.x, crossing);
    // A woman from x 1.35 heads for 0.34 and would cross the row at about 0.96. The nearest gap is
    // at 0.8, so there she is pushed by about -0.16.
    return kRight * (GapInFrontRow(crossingX).x - crossingX) * weight;
}

// The Person must be on the root before the Shift callback runs, because the callback looks it up
// there. The triggerer gets a link to the same Person, so a touch on the capsule can be traced to
// its candidate.
Person& AddCandidate(Object& pool, const art::Look& look) {
    const art::Person& actor =
        art::Someone(pool, {.facing = 180, .scale = kPersonScale, .look = look, .detail = art::Detail::Low});
    AddPoses(*actor.animator);
    auto& person = actor.root->Add<Person>();
    // True means a woman. The same flag picks the second entry of kSlots and of the selected
    // people, and the right slot's flag.
    person.gender = look.figure == art::Figure::Woman;
    person.animator = actor.animator;
    actor.root->Add<CapsuleCollider>(0.3f, 1.9f).center = {0, 0.93f, 0};
    actor.root->Add<CapsuleTriggerer>().person = person;
    Shift(actor, [](const Object& root) { return SwerveThroughFrontRow(root.Get<Person>()); });
    return person;
}

// Answers the picture that the set's camera films.
Sprite AddPhotoSet(Scene& scene, ModelManager& models) {
    Object& set = scene.Create("PhotoSet", kPhotoSet);
    BuildHolidayBackdrop(set);
    // The couple's fixed places are centred on the set's origin. The holder enlarges its
    // children's positions by 1 / kPersonScale, so its own offset is divided by the same number: a
    // child at `between` lands at between / 0.32 - between / 0.32 = 0.
    const Vec3 between = (ModelManager::kManInPhoto + ModelManager::kWomanInPhoto) / 2.0f;
    models.targetScene = PeopleHolder(set.Create("Couple", -between / kPersonScale));
    models.photoCamera = set.Create("PhotoCamera", {0, 1.42f, -3.2f});
    auto& camera = models.photoCamera->Add<Camera>();
    camera.fieldOfView = 21;
    // 600 by 460 has the same proportions as the 210 by 161 picture in the print, about 1.304, so
    // the photo is not stretched. Change both together.
    camera.targetTexture = Sprite::RenderTexture(600, 460);
    return camera.targetTexture;
}

// The photo fills the middle of the screen until the first touch, and then hangs over the stage.
void AddInterface(Scene& scene, const CPGameManager& level, const Sprite& picture) {
    constexpr float kCloseUp = 1.75f;
    constexpr float kHungScale = 0.92f;
    constexpr Vec2 kHung{0, -190};
    Object& hud = art::Hud(scene);
    Object& photo = AddRect(hud, "Photo", {.anchor = anchor::kTop, .at = {0, -400}});
    photo.SetLocalScale(kCloseUp);
    Object& print = AddPanel(photo, "Print", {.size = {228, 212}}, {.radius = 8, .shadow = 0.4f}).GetObject();
    art::Sway(print, 2, 4);
    AddImage(print, "Picture", {.at = {0, 15}, .size = {210, 161}}, picture);
    Text& caption = art::BodyText(print, "Find this couple!", {.at = {0, -85}, .size = {210, 30}}, 23);
    art::Icon(print, "📌", {.at = {104, 98}, .size = {34, 34}});
    Object& task = art::TaskBanner(hud, "🔍", "Tap to find them!").root;
    Object& hint =
        art::Label(hud, "Tap him, then tap her", {.anchor = anchor::kBottom, .at = {0, 185}}, 32).GetObject();

    // The callback outlives this function. The captured names are references to objects of the
    // scene, while kHung is a local value and is therefore copied.
    EachFrame(hud, [&, kHung] {
        if (level.confettiLeft->IsPlaying()) caption.text = "Reunited!";
        hint.SetActive(level.touchable && !level.selecteds[0] && !level.selecteds[1]);
        // The task banner doubles as a latch: it is hidden on the first touchable frame, and from
        // then on this line returns early, so the tweens start once.
        if (!level.touchable || !task.IsActive()) return;
        task.SetActive(false);
        TweenScale(photo, kHungScale, 0.35f);
        TweenAnchoredPosition(photo.Get<RectTransform>(), kHung, 0.35f);
    });
}

// Those who are sent back wag a finger, those whose slot is taken shrug, and then each takes up their pose.
void ActOutSetbacks(const CPGameManager& level, Person& person) {
    Animator& animator = *person.animator;
    // Being selected is not enough. Someone whose slot is not yet marked as filled does not count
    // as holding it.
    const bool holdsSlot = person.gender ? level.rightFilled && level.selecteds[1].Get() == &person
                                         : level.leftFilled && level.selecteds[0].Get() == &person;
    // The margin of 0.01 keeps rounding in the position from passing for a hop.
    const bool isHopping =
        !person.isLocked && person.GetObject().Position().y > person.firstPosition.y + 0.01f;
    const bool isUpset = animator.IsIn("Rejected") || animator.IsIn("Shrug");
    // Requiring "idle" makes this start once, since playing "Rejected" leaves that state and the
    // next frame no longer matches.
    if (person.isLocked && !holdsSlot && animator.IsIn("idle")) {
        animator.Play("Rejected");
    } else if (isHopping && !animator.IsIn("Shrug")) {
        animator.Play("Shrug", 0.1f);
    } else if (isUpset && !person.isLocked && animator.NormalizedTime() >= 1) {
        // Pose 3, for example, is the state "anim3". The clip first has to run through once, and a
        // person who is still locked stays in the upset state.
        animator.Play("anim" + std::to_string(animator.GetInteger(Person::kPose)));
    }
}

// Must run once per level, because it creates a rig and a second camera. AddReactions sees to that
// by switching off its director.
void Celebrate(const CPGameManager& level) {
    for (Person* person : level.people->FindAllInChildren<Person>()) {
        person->animator->Play(person->isTarget ? "Kiss" : "Clap");
    }
    Object& man = level.targetMan->GetObject();
    Object& woman = level.targetWoman->GetObject();
    // The man stands at the smaller x and the woman at the larger. Angles of 100 and -100 turn
    // them to each other, but ten degrees short of full profile, so their faces stay a little open
    // to the camera.
    TweenRotate(man, {0, 100, 0}, 0.25f);
    TweenRotate(woman, {0, -100, 0}, 0.25f);
    fx::Hearts(*woman.Get<art::Person>().head).Play();
    KissingRig& kiss = AddKiss(level.GetScene().Create("Kiss"), man, woman);
    kiss.SetEnabled(true);
    // The rig's weight grows from nothing, so the bodies ease from the clip into the kiss and do
    // not snap.
    TweenFromTo(kiss, 0, 1, 0.45f, [&kiss](float weight) { kiss.weight = weight; });
    AddCamera(level.GetScene(), kKissView);
}

void AddReactions(Scene& scene, const CPGameManager& level) {
    Object& director = scene.Create("Director");
    ParticleSystem& mismatch =
        fx::Reaction(scene.Create("Podium", {0, 0, kSlots[0].z}), "💔", {.scale = 1.8f});
    mismatch.lifetime = 0.8f;
    EachFrame(director, [&, wasPaired = false]() mutable {
        for (Person* person : level.people->FindAllInChildren<Person>()) ActOutSetbacks(level, *person);
        const bool isPaired = level.leftFilled && level.rightFilled;
        // `exchange` stores the new value and answers the old one, so the broken heart plays just
        // on the frame where a filled pair comes apart: false, true, true, false plays it on the
        // fourth.
        if (std::exchange(wasPaired, isPaired) && !isPaired) mismatch.Play();
        if (!level.confettiLeft->IsPlaying()) return;
        Celebrate(level);
        // With the director off, ActOutSetbacks no longer runs either and cannot replace the
        // kissing and clapping with another state.
        director.SetActive(false);
    });
}

}  // namespace

void BuildCardPairing(Scene& scene) {
    auto& level = scene.Create("Level").Add<CPGameManager>();
    level.mm = scene.Create("Models").Add<ModelManager>();
    level.mm->positions = BuildStudio(scene);
    AddCamera(scene, kStudioView);

    level.people = PeopleHolder(scene.Create("People"));
    Object& pool = PeopleHolder(Variant(scene, "Pool"));
    // Six men and six women are made for eight spots, so the pool holds more people than the tiers
    // have room for.
    for (const int look : kMenLooks) level.men.emplace_back(AddCandidate(pool, looks::Man(look)));
    for (const int look : kWomenLooks) level.women.emplace_back(AddCandidate(pool, looks::Woman(look)));

    level.slots = {scene.Create("HisSlot", kSlots[0]), scene.Create("HerSlot", kSlots[1])};
    // Both effects have to be assigned before the first frame, since the callbacks added below
    // read confettiLeft each frame without a check for null.
    level.confettiLeft = fx::Confetti(*level.slots[0], {.at = {-0.55f, 0.5f, 0}});
    level.confettiRight = fx::Confetti(*level.slots[1], {.at = {0.55f, 0.5f, 0}});
    AddInterface(scene, level, AddPhotoSet(scene, *level.mm));
    AddReactions(scene, level);
}

}  // namespace content
