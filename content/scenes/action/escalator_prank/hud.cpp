/*
 * Builds the wanted card with its live portrait, the verdict banners, the opening hints and the
 * marks over the men's heads. The verdicts answer to events from the hands and the level. The
 * hints and marks follow a check on each frame of the level's state and of who is wanted. It reads
 * heads, hands, the target and the VIP from `humans`, so it runs after the casting, and it adds
 * the portraits and card texts to that same record.
 */
#include "content/scenes/action/escalator_prank/cast.h"
#include "engine/render/camera.h"
#include "game/minigames/action/escalatorprank/game_events.h"
#include "game/minigames/action/escalatorprank/prompts.h"
#include "game/minigames/action/escalatorprank/scene_data.h"

namespace content::escalator_prank {
namespace {

using rules::LevelState;

constexpr float kPictureSize = 66;
// Any higher, and a mark would seem to belong to the next man up the steps.
constexpr Vec3 kOnTheHair{0, 0.2f, 0};

// A photo booth far below the mall, whose camera takes whichever head is switched on.
Sprite AddPortraits(Scene& scene, rules::HumanController& humans) {
    Object& booth = scene.Create("PhotoBooth", {0, -300, 0});
    auto& camera = booth.Create("Camera", {0, 0.03f, -1.5f}).Add<Camera>();
    camera.fieldOfView = 20;
    // The heads stand 1.5 m away, so this range takes them in and little else.
    camera.farClip = 3;
    // Transparent, so that the card shows around the head.
    camera.background = Color{0, 0, 0, 0};
    camera.targetTexture = Sprite::RenderTexture(192, 192);

    const auto portrait = [&booth](const art::Look& look) {
        // All the heads stand on the same spot, so each is made switched off; two at once would
        // overlap in the picture.
        Object& head = art::LoneHead(booth, look, {.facing = 190});
        head.SetActive(false);
        return Ref<Object>(head);
    };
    // In the order of the husband's variants, 0 and then 1.
    humans.manImg = {portrait(HusbandLook(0)), portrait(HusbandLook(1))};
    humans.target->targetImg = portrait(TargetLook());
    // The camera draws into this same sprite, so switching heads changes the card without touching
    // the card itself.
    return camera.targetTexture;
}

// Returns its argument, so that an object can be made, hidden and stored in one expression.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

Object& Caption(Object& card, std::string text, Vec2 at, float size) {
    return art::Label(card, std::move(text), {.at = at, .size = {84, 26}}, size).GetObject();
}

// It starts large, and moves into the corner when play begins.
void AddTargetCard(Object& hud, Sprite portrait, rules::HumanController& humans) {
    Object& card = AddRect(hud, "TargetCard", {.anchor = anchor::kTopRight, .at = {-92, -205}});
    card.SetLocalScale(1.65f);
    // The goal is a child of the HUD and not of the card, since it would otherwise move and shrink
    // along with the card.
    card.Add<rules::TargetImg>().pos =
        AddRect(hud, "CardInPlay", {.anchor = anchor::kTopRight, .at = {-84, -195}});
    art::Panel(card, {.size = {92, 128}}, art::Tone::Dark, 16);
    // 74 wide behind a picture of 66, which leaves a border of 4 on either side.
    art::Panel(card, {.size = Vec2{kPictureSize + 8}}, art::Tone::Pink, 16);
    AddImage(card, "Portrait", {.at = {0, 2}, .size = Vec2{kPictureSize}}, std::move(portrait));
    humans.txt1 = Caption(card, "WANTED", {0, 50}, 19);
    humans.txt2 = Caption(card, "Only him!", {0, -48}, 14);
    humans.txt3 = art::Icon(card, "💘", {.at = {-34, -26}, .size = {28, 28}}).GetObject();

    // These lie over "WANTED" and "Only him!", so the two sets are not meant to show together.
    humans.targetstext = Hidden(Caption(card, "TARGETS", {0, 50}, 19));
    humans.orText = Hidden(Caption(card, "or", {0, -50}, 18));
    Object& vip = art::Panel(card, {.at = {0, -96}, .size = {74, 56}}, art::Tone::Gold, 16).GetObject();
    art::Icon(vip, "👑", {.at = {-6, 4}, .size = {42, 42}});
    art::VideoBadge(vip, {.at = {26, -20}}).SetLocalScale(0.65f);
    humans.vipp->img = Hidden(vip);
}

// Says at once whether the touch was right, and tells of a chance that has gone by.
void AddVerdicts(Object& hud, rules::HumanController& humans) {
    constexpr Placement kPlace{.anchor = anchor::kBottom, .at = {0, 115}};
    Object& right = art::PopInBanner(hud, "That's him! 😍", art::Tone::Green, kPlace).root;
    Object& wrong = art::PopInBanner(hud, "Wrong guy! 😬", art::Tone::Red, kPlace).root;
    Object& star = art::PopInBanner(hud, "Jackpot! 👑", art::Tone::Gold, kPlace).root;
    Object& missed = art::PopInBanner(hud, "Missed him! 💔", art::Tone::Red, kPlace).root;
    // Asked at the moment of the touch, so it goes by whoever is wanted then. The handlers copy
    // this lambda because it is a local, whereas the banners are references to scene objects that
    // outlast this function.
    const auto wantsMan = [&humans] { return humans.taget == rules::SceneData::kManIsRight; };
    humans.enemyHand->onArrived.Add(hud, [&, wantsMan] { MiniGames::PopUp(wantsMan() ? right : wrong); });
    humans.targetHand->onArrived.Add(hud, [&, wantsMan] { MiniGames::PopUp(wantsMan() ? wrong : right); });
    humans.vipHand->onArrived.Add(hud, [&star] { MiniGames::PopUp(star); });
    humans.GetObject().Get<rules::GameEvents>().TouchTriggerExitTarget.Add(hud, [&] {
        // A man who leaves her reach in any other state, such as after a touch has moved the level
        // on, is not counted as missed.
        if (rules::LevelController::current->State() != LevelState::Start) return;
        TweenScale(missed, 1, 0.4f).Delay(0.2f).Ease(Ease::OutBack);
        humans.player->animator->SetTrigger("oops");
    });
}

}  // namespace

TutorialOnce& AddHud(Scene& scene, rules::HumanController& humans) {
    Object& hud = art::Hud(scene);
    AddTargetCard(hud, AddPortraits(scene, humans), humans);
    AddVerdicts(hud, humans);

    Object& task = art::TaskBanner(hud, "😈", "Touch his hand!").root;
    Object& start = art::TappingHint(hud, {.anchor = anchor::kBottom, .at = {-120, 270}}, "Tap to ride");
    // Measured from her feet and not from a head, hence the height.
    Object& you = art::YouMarker(humans.player->GetObject(), {0, 2.05f, 0});
    Object& manMark = art::EmojiMark(*humans.enemyHead, "💘", kOnTheHair);
    Object& targetMark = art::EmojiMark(*humans.targetHead, "💘", kOnTheHair);
    // The tap banner and the tap hint both hang on this, so one scale hides them together.
    Object& prompts = AddRect(hud, "Prompts");
    Object& tap = art::PopInBanner(prompts, "Tap if it's him!", art::Tone::Purple,
                                   {.anchor = anchor::kBottom, .at = {0, 110}})
                      .root;
    tap.Add<rules::TapText>();
    EachFrame(hud, [&] {
        const LevelState state = rules::LevelController::current->State();
        // Relies on the order of `LevelState`: whatever is declared after `Start` ends the
        // choosing.
        const bool isChoosing = state <= LevelState::Start;
        for (Object* opening : {&task, &start, &you}) opening->SetActive(state == LevelState::Ready);
        // `taget` holds one value, so at most one of the two marks shows, and neither if it is
        // some other value.
        manMark.SetActive(isChoosing && humans.taget == rules::SceneData::kManIsRight);
        targetMark.SetActive(isChoosing && humans.taget == rules::SceneData::kTargetIsRight);
        humans.vipp->canvas->SetActive(isChoosing);
        // Scaled and not switched off, so the prompts stay active while they are hidden.
        prompts.SetLocalScale(isChoosing ? 1 : 0);
    });
    return art::TutorialOnceHand(prompts, {.anchor = anchor::kBottom, .at = {165, 260}});
}

}  // namespace content::escalator_prank
