/*
 * Stages the first act: the classroom and its three cameras, the seated trio, the note that passes
 * between two desks, and the buttons and card for answering it. StageLesson builds the cameras
 * before the flash and the people before the hands, gazes and markers that hang on them. The
 * GameplayController and ButtonController share several objects made here, such as the player's
 * hand and the first buttons. Checks that run each frame derive what is visible from the state of
 * the note, the flash and the girlfriend's gaze.
 */
#include "content/scenes/puzzles/class_room/acts.h"
#include "content/scenes/puzzles/class_room/sets.h"
#include "game/minigames/puzzles/classroom/level_controller.h"

namespace content::class_room {
namespace {

using namespace MiniGames::ClassRoom;
using art::Tone;

constexpr Framing kPassingView{.from = {0, 2.6f, -5}, .towards = {0, 1.1f, 0}};
constexpr Framing kClassView{.from = {0, 2.8f, -5.6f}, .towards = {0, 1.15f, 0}, .fieldOfView = 35};
constexpr Framing kAnsweringView{.from = {0, 2.15f, -5}, .towards = {0, 0.86f, 0}};

void StageNote(const Wiring& wiring, const art::Person& player, const art::Person& admirer) {
    GameplayController& acting = wiring.acting;
    Object& part = *acting.firstPart;
    // Heights are measured from the table top, so 0 lies on the desk and 0.03 is a hand just above
    // it.
    const auto onDesk = [](float x, float height, float z, float facing) {
        return art::Placement{.at = {x, art::kTableHeight + height, z}, .facing = facing};
    };
    // The first entry is the sheet itself, on the admirer's side at x = -0.28. The second is an
    // empty marker at x = 0.1 on the player's side, which gives the place of the passed note.
    acting.notes = {Note(part, onDesk(-0.28f, 0, -0.46f, -10)),
                    art::Group(part, "PassedNote", onDesk(0.1f, 0, -0.47f, 12))};
    acting.womanHandPoses = {art::Group(part, "HerHand", onDesk(-0.3f, 0.03f, -0.37f, 170)),
                             art::Group(part, "HerHandAfter", onDesk(-0.14f, 0.03f, -0.4f, 130))};
    // Both controllers get the same object. AddCaptions looks for the note inside this hand, and
    // the Ignore button passes the same hand to Fail.
    acting.playerHand = wiring.choices.handposs =
        art::Group(part, "HisHand", onDesk(0.19f, 0.03f, -0.39f, 210));

    // The player comes first, so in both lists index 0 is his and index 1 hers; the hand targets
    // after the loop rely on that order.
    for (const art::Person* person : {&player, &admirer}) {
        auto& look = person->root->Add<LookAtIk>();
        // A sidelong glance, so that both faces stay in view.
        look.target = part.Create("Glance", {person == &player ? -0.6f : 0.6f, 1.25f, -1.2f});
        acting.lookAts.emplace_back(look);
        acting.bipedIKs.emplace_back(person->root->Add<FullBodyIk>());
    }
    // His right hand and her left are the inner ones, which meet between the desks. Hers starts at
    // the first of her two poses.
    acting.bipedIKs[0]->rightHand.target = acting.playerHand;
    acting.bipedIKs[1]->leftHand.target = acting.womanHandPoses[0];
}

// The note as the player reads it: `question` fades for `reply` to be written in its place.
struct NoteCard {
    Object& root;
    Text& question;
    Text& reply;
};

NoteCard AddNoteCard(Object& hud) {
    Object& card = art::Card(hud, {.anchor = anchor::kBottom, .at = {0, 322}, .size = {420, 96}}).GetObject();
    card.SetLocalEulerAngles({0, 0, 2});
    // The card starts at scale zero; AddCaptions lets it grow when the note reaches the player.
    card.SetLocalScale(0);
    art::Icon(card, "💌", {.anchor = anchor::kTopLeft, .at = {8, -10}, .size = {66, 66}}, 15);
    // The reply fills the same area as the question, so it starts empty and fully transparent to
    // keep the two from overlapping.
    Text& reply = art::BodyText(card, "", Stretched(34, 10), 32);
    reply.color = art::palette::kNavy.WithAlpha(0);
    return {card, art::BodyText(card, "You have great taste...\nMeet me after class?", Stretched(34, 10), 29),
            reply};
}

Placement Tile(float x) {
    return {.anchor = anchor::kBottom, .at = {x, 150}};
}

void AddStageOneButtons(const Wiring& wiring, const NoteCard& card) {
    ButtonController& choices = wiring.choices;
    Object& hud = wiring.hud;
    // The handlers copy `card`, which is a parameter here, but its members are references, so they
    // still act on the one card in the HUD.
    choices.button1 = wiring.acting.buttons = {
        Bind(choices, art::ChoiceButton(hud, "AnswerButton", {"✍️", "Answer", Tone::Green}, Tile(-90)),
             [&choices, card] { choices.Win(card.question); }),
        Bind(choices, art::ChoiceButton(hud, "IgnoreButton", {"🙅", "Ignore", Tone::Red}, Tile(90)),
             [&choices] { choices.Fail(*choices.handposs); })};

    const auto row = [](float y) {
        return Placement{.anchor = anchor::kBottom, .at = {0, y}, .size = {450, 64}};
    };
    // Both labels start blank. Their Text components go to the controller in the order pleasant,
    // rude, along with a list of samples for each kind.
    Button& pleasant = art::TextButton(hud, "PleasantButton", "", row(230), Tone::Blue);
    Button& rude = art::TextButton(hud, "RudeButton", "", row(158), Tone::Blue);
    Button& vip = art::VideoButton(hud, "VipReplyButton", "I cheat on you 😈", row(86));
    choices.textesForSelectButtons = {pleasant.GetObject().FindInChildren<Text>(),
                                      rude.GetObject().FindInChildren<Text>()};
    choices.textSamplesWin = {"It's a date! 😘", "You had me at Merlot 🍷", "I'm counting the minutes 😍",
                              "We'd pair perfectly 🧀"};
    choices.textSamplesLose = {"I'd rather drink vinegar 🤢", "Put a cork in it! 😒",
                               "You smell of cheese 🤭", "Who are you again? 🥱"};
    // The first two follow the order of textesForSelectButtons, so an index means the same answer
    // in both lists. The VIP button comes last and has a fixed label, so it has no entry there.
    choices.chooseWriteButtons = {
        Bind(choices, pleasant, [&choices, card] { choices.WinChooseWrite(card.reply); }),
        Bind(choices, rude, [&choices, card] { choices.LoseChooseWrite(card.reply); }),
        Bind(choices, vip, [&choices, card] { choices.Vip(card.reply); })};
}

// The captions give way to each other, and the card shows while the player has the note.
void AddCaptions(const Wiring& wiring, const NoteCard& card, Object& you) {
    GameplayController& acting = wiring.acting;
    Object& task = art::TaskBanner(wiring.hud, "💌", "Tap to flirt in class!").root;
    acting.text = AddRect(wiring.hud, "Caption", {.anchor = anchor::kBottom, .at = {0, 200}});
    acting.text->SetLocalScale(0);
    // The inverse scale cancels that of the parent: with the caption at kCaptionScale, the banner
    // comes out at exactly 1.
    art::PopInBanner(*acting.text, "Psst! 😉", Tone::Pink, {})
        .root.SetLocalScale(1 / GameplayController::kCaptionScale);

    Text& prompt = art::BodyText(card.root, "Write back...", Stretched(), 29);
    prompt.color = art::palette::kSlate;

    // This runs on the controller's own object and not in the first part, so it can still hide the
    // card after the lesson has been switched off.
    EachFrame(acting.GetObject(), [&acting, &task, &you, &prompt, card] {
        // The prompt fills the gap in which the question has faded out completely and the reply
        // hasn't begun to appear.
        prompt.GetObject().SetActive(card.question.color.a <= 0 && card.reply.color.a <= 0);
        // The note counts as received once it is parented somewhere below the player's hand; being
        // near it isn't enough.
        const bool hasNote = acting.notes[0]->IsWithin(*acting.playerHand);
        task.SetActive(LevelController::instance->levelState() == LevelController::LevelStates::Start);
        you.SetActive(!hasNote);
        acting.text->SetActive(!hasNote);
        // The card lives on the HUD, which the flash in the scene doesn't cover, so it is dropped
        // explicitly once the flash is half opaque.
        card.root.SetActive(acting.firstPart->IsActive() && acting.effect->material.color.a < 0.5f);
        // Grows by 4 a second, which takes a quarter of a second in all. With frames of 0.1
        // seconds the scale goes 0, 0.4, 0.8 and then 1, where the minimum cuts off 1.2.
        if (hasNote) card.root.SetLocalScale(std::min(card.root.LocalScale().x + 4 * Time::Delta(), 1.0f));
    });
}

art::Person& Seat(Object& parent, const art::Placement& seat, const art::Look& look, const Clip& clip) {
    art::Person& person =
        art::Someone(parent, {.at = seat.at, .facing = seat.facing, .look = look, .seated = true});
    // AddAnswerReactions waits for the state "Seated" by name, so renaming it here would silence
    // the reactions.
    person.animator->Start("Seated", clip);
    return person;
}

}  // namespace

void StageLesson(const Wiring& wiring) {
    GameplayController& acting = wiring.acting;
    Object& part = *acting.firstPart;
    BuildDesks(part);
    // The order fixes the indices: 0 for passing, 1 for the whole class, 2 for answering. The act
    // opens on 1, and the flash hangs on camera 2.
    acting.cameraController = AddCameras(part, {kPassingView, kClassView, kAnsweringView});
    acting.cameraController->ChangeCamera(1);
    acting.effect = AddFlash(*acting.cameraController->virtualCameras[2], 0);

    const art::Person& player = Seat(part, kPlayerSeat, PlayerLook(), clips::SitAtTable());
    const art::Person& admirer = Seat(part, kNeighbourSeat, AdmirerLook(),
                                      clips::WithFace(clips::SitAtTable(), {.smile = 1, .gazeX = -0.7f}));
    const art::Person& girlfriend = Seat(part, kGirlfriendSeat, looks::Wife(), clips::Write());
    wiring.choices.girlfri = girlfriend.root->Add<LookAtIk>();
    // Her gaze is aimed at the player from the start, but it shows only as its weight rises. That
    // weight also hides her name tag below and sets off the reaction to the reply.
    wiring.choices.girlfri->target = player.head;
    Object& tag = art::NameTag(*girlfriend.head, "Your girlfriend", Tone::Purple, {0, 0.17f, 0}).root;
    EachFrame(part, [&tag, &look = *wiring.choices.girlfri] { tag.SetActive(look.positionWeight <= 0); });

    StageNote(wiring, player, admirer);
    const NoteCard card = AddNoteCard(wiring.hud);
    AddStageOneButtons(wiring, card);
    AddCaptions(wiring, card, art::YouMarker(*player.head, {0, 0.24f, 0}));
    AddAnswerReactions(wiring, card.reply, {player, admirer, girlfriend});
}

}  // namespace content::class_room
