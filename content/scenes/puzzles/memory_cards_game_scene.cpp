/*
 * Lays two decks of paired cards on a table in two variant rooms, and seats a couple who react to
 * each try. The CardController is created first, because AddDecks fills it with cards, slots and
 * backs, while Direct and AddHud keep a reference to it and read it every frame without changing
 * it. AddTurnedRoom gives the furniture, the couple and the camera the same turned space, so they
 * fit together although they hang from different parents. The moods that Direct cues must match
 * the names given in CastHusband and CastWife.
 */
#include "content/scenes/puzzles/role.h"
#include "engine/physics/collider.h"
#include "game/minigames/puzzles/memorycardsgame/card_controller.h"
#include "game/minigames/puzzles/memorycardsgame/particle_effect_controller.h"

// A husband has forgotten the anniversary, and his wife tests his memory with a pack of keepsakes.
namespace content {
namespace {

using namespace MiniGames::MemoryCardsGame;
using art::Paint;
using art::Shape;
using MiniGames::ObjectList;

// In the room's space. The table leans towards the camera, so that cards and faces can both be seen well.
constexpr Framing kView{.from = {0, 2.7f, -4.15f}, .towards = {0, 0.9f, -0.3f}, .fieldOfView = 35};
// AddTurnedRoom brings this point to its parent's origin, so LayDeck can centre its grid on zero.
constexpr Vec3 kTableCentre{0, 0.58f, -0.62f};
// At 90 degrees the table would lie level in the room; 72 tips it by 18.
constexpr float kTablePitch = 72;
constexpr float kSeatX = 0.38f;
constexpr float kSeatZ = 0.42f;

constexpr int kColumns = 4;
constexpr Vec2 kCardSize{0.25f, 0.255f};
constexpr Vec2 kSlotSize{0.28f, 0.28f};

// The rules want the cards in the world's x-y plane, so it is the room that is turned round the table.
Object& AddTurnedRoom(Object& parent) {
    // A room point p ends up at turn * p - turn * kTableCentre, which is zero for the table's
    // centre.
    const Quat turn = FromEuler({-kTablePitch, 0, 0});
    Object& room = parent.Create("TurnedRoom", -(turn * kTableCentre));
    room.SetLocalRotation(turn);
    return room;
}

void Furnish(Object& deck, const art::RoomShell& room, Paint felt) {
    Lighting& light = *room.root.FindInChildren<Lighting>(true);
    // The direction to the sun is turned along with the room, so light falls on the furniture as
    // it would in an upright one.
    light.toSun = room.root.Rotation() * light.toSun;
    for (const float x : {-kSeatX, kSeatX})
        art::Chair(room.root, {.at = {x, 0, kSeatZ}, .facing = 180}, room.options.colors.upholstery);

    // The slab is made 0.2 thick and squashed to 0.06. The rim's near face is thus at z = 0.03 and
    // the felt's at 0.02, which keeps the felt in front of the wood and both behind the cards at z
    // = 0.
    const auto slab = [](Vec2 size, Paint color) {
        return Shape().Box({size, 0.2f}, color, 0.1f).Scaled({1, 1, 0.3f});
    };
    Object& table = art::Scenery(deck, "Table");
    art::Place(table, "Rim", slab({1.42f, 1.44f}, art::paint::kWood), {.at = {0, 0, 0.06f}});
    art::PlaceBackdrop(table, "Felt", slab({1.3f, 1.32f}, felt).Glossy(0), {.at = {0, 0, 0.05f}},
                       {PatternKind::Diamonds, felt.Lighter(0.07f), 0.1f});
}

// A heart on a lattice.
Sprite CardBack(uint32_t rgb, float latticeLines) {
    return Sprite::Painted("CardBack" + std::to_string(rgb), 128, 128, [rgb, latticeLines](Vec2 uv) -> Color {
        // Dividing by the width alone keeps the card's proportions: x runs from -0.5 to 0.5 and y
        // from -0.51 to 0.51.
        const Vec2 point = (uv - 0.5f) * kCardSize / kCardSize.x;
        const Vec2 cell =
            glm::abs(glm::fract(Vec2{point.x + point.y, point.x - point.y} * latticeLines) - 0.5f);
        // A line is drawn within 0.09 of a cell's middle, with a soft edge: at 0.05 the factor is
        // clamped to 1, at 0.08 it is 0.3.
        const Paint lattice = Paint(rgb).Lighter(0.3f * Clamp01((0.09f - std::min(cell.x, cell.y)) * 30));
        // The square root lifts the curve on both sides of the middle, which makes the notch: the
        // heart reaches up to y = 0.11 at x = 0, but to 0.21 at x = 0.1.
        const float fromHeart =
            glm::length(Vec2{point.x, 1.15f * point.y + 0.1f - 0.42f * std::sqrt(std::abs(point.x))});
        return lattice.Mixed(art::paint::kCream, Clamp01((0.23f - fromHeart) * 90));
    });
}

Mesh CardBackMesh() {
    return Mesh("MemoryCardBack", [] {
        const Vec2 size = kCardSize - 0.026f;
        MeshData panel = Shape().Panel(size, art::paint::kWhite).Turned(0, 180, 0).Build();
        // Texture coordinates come from the positions after the turn, so one picture spans the
        // whole panel from 0 to 1.
        for (Vertex& vertex : panel.vertices) vertex.uv = Vec2(vertex.position) / size + 0.5f;
        return panel;
    });
}

// The card itself carries the tag, the rules' component and the collider. What is seen hangs from
// the child "Paper", which can be lifted without moving the card.
Object& AddCard(Object& deck, int type, std::string_view picture, const std::shared_ptr<Material>& back) {
    Object& card = deck.Create("Card");
    card.tag = Card::kTag;
    card.Add<Card>().cardType = type;
    card.Add<BoxCollider>(Vec3{kSlotSize, 0.02f});

    Object& paper = art::Place(
        card, "Paper", Shape().Box({kCardSize, 0.05f}, art::paint::kWhite, 0.024f).Scaled({1, 1, 0.2f}));
    // The paper is 0.01 thick, so its faces are at 0.005 either way; the back at -0.006 and the
    // picture at 0.008 lie just clear of them.
    auto& backing = paper.Create("Back", {0, 0, -0.006f}).Add<MeshRenderer>(CardBackMesh());
    backing.sharedMaterial = back;
    backing.castShadows = false;
    art::Decal(paper, picture, 0.24f, {.at = {0, 0, 0.008f}});
    // It rises as it turns, or its edge would cut into the table.
    EachFrame(card, [&] {
        // The lift follows the sine of the turn: nothing when the card lies flat, and 0.15 when it
        // is on edge, more than the 0.125 by which half its width reaches down.
        paper.SetPosition(card.Position() - kForward * std::abs(card.Right().z) * kCardSize.x * 0.6f);
    });
    return card;
}

struct Deck {
    ObjectList cards;
    ObjectList slots;
};

// Makes two cards in a row for each picture, with the same type, so the deck starts unshuffled.
// Only the slots get grid positions.
Deck LayDeck(Object& holder, const std::vector<std::string_view>& pictures,
             const std::shared_ptr<Material>& back) {
    const int count = 2 * static_cast<int>(pictures.size());
    // The number of cards must fill whole rows, as the division drops a remainder. Twelve cards
    // give three rows and a middle of (1.5, 1), so the first slot is at (-0.42, -0.28).
    const Vec2 middle = Vec2{kColumns - 1, count / kColumns - 1} / 2.0f;
    Deck deck;
    for (int index = 0; index < count; ++index) {
        const Vec2 cell{index % kColumns, index / kColumns};
        deck.slots.emplace_back(holder.Create("Slot", {(cell - middle) * kSlotSize, 0}));
        deck.cards.emplace_back(AddCard(holder, index / 2, pictures[index / 2], back));
    }
    return deck;
}

void AddDecks(Scene& scene, CardController& game) {
    // The material must exist before the decks are laid, since the cards of both take this very
    // pointer for their backs.
    game.cardMats = std::make_shared<Material>();
    game.texture = {CardBack(0xf0486a, 4), CardBack(0xff8a28, 6), CardBack(0xa058e8, 3),
                    CardBack(0xf060b0, 5)};
    Object& atHome = Variant(scene, "AtHome");
    Object& diningOut = Variant(scene, "DiningOut");
    game.deckParent = {atHome, diningOut};
    Furnish(atHome, art::LivingRoom(AddTurnedRoom(atHome), art::scheme::kSky).room, 0x209878);
    Furnish(
        diningOut,
        art::Restaurant(AddTurnedRoom(diningOut), {.colors = art::scheme::kPlum, .withTable = false}).room,
        0x2c58b0);

    const Deck first = LayDeck(atHome, {"💍", "🌹", "🎂", "💌", "🧸", "🍷"}, game.cardMats);
    const Deck second = LayDeck(diningOut, {"💋", "🌴", "🍕", "🎸", "💎", "👠", "🐶", "🚗"}, game.cardMats);
    game.deck = first.cards;
    game.cardPositions = first.slots;
    game.deck2 = second.cards;
    game.cardPositions2 = second.slots;
}

Role& CastHusband(Object& room) {
    const art::Person& man =
        art::Man(room, {.at = {-kSeatX, 0, kSeatZ}, .facing = 172, .look = looks::Husband()});
    // The balloon's offset is along the world's axes, so it has to follow the tilted room's own
    // up.
    return Role::Of(man, room.Up() * 0.27f)
        .On("accused", {clips::Seated(clips::Scared()), "", fx::Sweat(*man.head)})
        .On("thinking", {clips::Seated(clips::Think())})
        .On("wrong", {clips::Seated(clips::Facepalm())})
        .On("right", {clips::Seated(clips::Victory()), "I remember!"})
        .On("forgiven", {clips::Seated(clips::Cheer())});
}

Role& CastWife(Object& room) {
    const art::Person& wife =
        art::Woman(room, {.at = {kSeatX, 0, kSeatZ}, .facing = 190, .look = looks::Woman(2), .seated = true});
    ParticleSystem& anger = fx::Anger(*wife.head);
    // Two moods share these hearts. Cue stops the old mood's effect before it plays the new one,
    // so the order there matters.
    ParticleSystem& hearts = fx::Hearts(*wife.head);
    return Role::Of(wife, room.Up() * 0.3f)
        .On("accused", {clips::Seated(clips::Yell()), "You forgot?!"})
        .On("thinking", {clips::WithFace(clips::SitAtTable(), {.angry = 0.5f})})
        .On("wrong", {clips::Seated(clips::Disapprove()), "Typical!", anger})
        .On("right", {clips::Seated(clips::Clap()), "", hearts})
        .On("forgiven", {clips::Seated(clips::Lovestruck()), "You do care!", hearts});
}

// The couple take a try to heart for a while, from the moment that its second card shows.
void Direct(const CardController& game, Role& husband, Role& wife) {
    constexpr float kShowsAfter = 0.35f;
    constexpr float kFeltUntil = 2;
    EachFrame(game.GetObject(), [&, mood = "accused", sinceTry = 0.0f, wasTrying = false]() mutable {
        const auto& [first, second] = game.twoOpenedCards;
        const bool isTrying = static_cast<bool>(second);
        // Time restarts only in the frame in which a second card appears, and runs on after the
        // cards close. That lets a verdict last until two seconds after the try began.
        sinceTry = isTrying && !wasTrying ? 0 : sinceTry + Time::Delta();
        wasTrying = isTrying;
        if (isTrying && sinceTry > kShowsAfter) {
            // The pair on show is counted even if it is not marked yet: with 12 cards and 5 pairs
            // counted, the sixth match gives 2 * 6 = 12 and "forgiven".
            const int pairs = game.pairedCardsNumber + (second->bePaired ? 0 : 1);
            const char* matched = 2 * pairs == static_cast<int>(game.decks.size()) ? "forgiven" : "right";
            mood = first->cardType == second->cardType ? matched : "wrong";
        } else if (MiniGames::ShellState() == GameState::GamePlay && sinceTry > kFeltUntil) {
            mood = "thinking";
        }
        husband.Cue(mood);
        wife.Cue(mood);
    });
}

void AddHud(Scene& scene, const CardController& game) {
    Object& hud = art::Hud(scene);
    Object& task = art::TaskBanner(hud, "🧠", "Jog his memory: find pairs!",
                                   {.anchor = anchor::kBottom, .at = {0, 80}, .size = {500, 56}})
                       .root;
    Object& hint = art::TappingHint(hud, {.at = {55, -170}});
    const art::Bar bar =
        art::ProgressBar(hud, {.placement = {.anchor = anchor::kBottom, .at = {0, 76}, .size = {300, 26}},
                               .tone = art::Tone::Pink,
                               .emoji = "💖"});
    // The bar is a local value and is copied, because the function runs long after this call has
    // returned.
    EachFrame(hud, [&, bar] {
        const bool isPlaying = MiniGames::ShellState() == GameState::GamePlay;
        task.SetActive(!isPlaying);
        hint.SetActive(!isPlaying);
        bar.root.SetActive(isPlaying);
        const float found =
            2 * static_cast<float>(game.pairedCardsNumber) / static_cast<float>(game.decks.size());
        // Moves a share of the remaining way each frame. The clamp keeps a frame longer than an
        // eighth of a second from overshooting.
        bar.fill.SetFillAmount(Lerp(bar.fill.FillAmount(), found, Clamp01(8 * Time::Delta())));
    });
}

}  // namespace

void BuildMemoryCardsGame(Scene& scene) {
    auto& game = scene.Create("Level").Add<CardController>();
    AddDecks(scene, game);
    // This room has no furniture and belongs to neither variant, so the couple and the camera
    // serve both.
    Object& room = AddTurnedRoom(scene);
    AddCamera(room, kView);
    Direct(game, CastHusband(room), CastWife(room));
    AddHud(scene, game);

    auto& effects = scene.Create("Effects").Add<ParticleEffectController>();
    effects.smokeFx = fx::Smoke(scene, {.at = {0, 0, -0.12f}, .scale = 0.3f});
    effects.confettiFx = fx::Confetti(scene, {.at = {0, -0.4f, -0.5f}, .scale = 0.7f});
}

}  // namespace content
