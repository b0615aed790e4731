/*
 * Assembles the maze game: one player, two venues with a couple each, the triggers at which runs
 * stop, the effects and the interface. BuildAmaze creates the rules' components first, then the
 * mover, then both venues, and only then the parts that point at them. The two venues share one
 * GamePlay and one player, while each has its own maze, people and exit. Most of what is shown
 * follows the rules' state through per-frame callbacks, and the win arrives as a single event that
 * starts the celebration.
 */
#include <map>

#include "content/art/widgets/idle_motion.h"
#include "content/scenes/puzzles/amaze/sets.h"
#include "content/scenes/puzzles/amaze/swipe_coach.h"
#include "content/scenes/puzzles/amaze/trail.h"
#include "content/scenes/stage.h"
#include "game/minigames/puzzles/amaze/fx_controller.h"
#include "game/minigames/puzzles/amaze/game_events.h"
#include "game/minigames/puzzles/amaze/sellector_trigger.h"

namespace content {
namespace {

using namespace MiniGames::Amaze;
using namespace amaze;

constexpr Framing kMazeView{.from = {0, 15.2f, -13.2f}, .towards = {0, 0, 0.45f}, .fieldOfView = 29.5f};
// For each of the rules' directions.
constexpr float kFacings[] = {0, 180, 90, -90};
// Larger than life, so that the people read at a glance against the maze; a corridor still takes two abreast.
constexpr float kPeopleScale = 1.3f;
// How far behind her, along her track, a husband she has won runs.
constexpr float kHusbandGap = 0.62f;

// One maze with those who live in it.
struct Venue {
    const Maze& maze;
    Envoriment& people;
    Characters& husband;
};

Characters& AddCharacter(Object& holder, const art::Person& actor) {
    auto& character = holder.Add<Characters>();
    character.animator = actor.animator;
    return character;
}

// The mover carries the rules' components, and the woman is a child that turns by herself. "idle"
// is bound to 0 here and to 1 for the couples.
Characters& AddPlayer(Object& mover) {
    const art::Person& actor =
        art::Woman(mover, {.facing = 180, .scale = kPeopleScale, .look = looks::Heroine()});
    actor.animator->OnInteger("idle", 0, clips::HandOnHip()).State("Win", clips::Cheer());
    actor.animator->OnTrigger("idlePlayer", clips::HandOnHip()).OnTrigger("run", clips::Run()).Fade(0.08f);
    Characters& player = AddCharacter(mover, actor);
    player.isPlayer = true;
    player.player = actor.root;
    // A place that trails the mover by kHusbandGap and is handed to the rules as husbandPos.
    // Celebrate later takes it over.
    Object& husbandPlace = mover.Create("HusbandPlace");
    husbandPlace.Add<Trail>().leader = mover;
    husbandPlace.Get<Trail>().gap = kHusbandGap;
    player.husbandPos = husbandPlace;
    // One empty group for each direction, in the order of kFacings. AddArrows hangs its arrows on
    // these, so the player must exist before it runs.
    for (std::size_t way = 0; way < player.turnPos.size(); ++way) {
        player.turnPos[way] = art::Group(mover, "Facing", {.facing = kFacings[way]});
    }
    return player;
}

GamePlay& AddMover(Scene& scene, Behaviours& behaviours) {
    // The garden's start serves the club too, because both plans have their S in column 2 of row
    // 6, which is (0, 0, -3.45). Moving the mark in one plan alone would start her off the other's
    // cell.
    Object& mover = scene.Create("Mover", Maze::PositionOf(kGardenMaze.Find('S')));
    mover.tag = GamePlay::kTag;
    auto& play = mover.Add<GamePlay>();
    play.behaviours = behaviours;
    play.boxCollider = mover.Add<BoxCollider>(Vec3{0.3f});
    play.playerCharacters = AddPlayer(mover);
    return play;
}

// Takes the places from the marks H and W of the plan, so a maze without either throws here. The
// husband gets the same triggers as the player, so that one signal can animate both.
Venue AddCouple(Object& envo, const Maze& maze, GamePlay& play, const art::Look& his, const art::Look& hers) {
    const art::Person& husband = art::Man(
        envo, {.at = Maze::PositionOf(maze.Find('H')), .facing = 180, .scale = kPeopleScale, .look = his});
    husband.animator->OnInteger("idle", 1, clips::Wave()).State("Win", clips::Dance());
    husband.animator->OnTrigger("idlePlayer", clips::Lovestruck())
        .OnTrigger("run", clips::HappyRun())
        .Fade(0.08f);
    const art::Person& wife = art::Woman(envo, {.at = Maze::PositionOf(maze.Find('W')),
                                                .facing = 165,
                                                .scale = kPeopleScale,
                                                .look = hers,
                                                .detail = art::Detail::Low});
    wife.animator->OnInteger("idle", 1, clips::PhoneCall()).OnTrigger("react", clips::Tantrum());

    Object& goal = art::EmojiMark(*husband.head, "💘", {0, 0.42f, 0});
    ParticleSystem& hearts = fx::Hearts(*husband.head, {.scale = 1.3f});
    ParticleSystem& anger = fx::Anger(*wife.head, {.scale = 1.6f});
    // The callback outlives this function. It captures only references to objects in the scene and
    // to the mover's GamePlay, so nothing in it refers to a local value.
    EachFrame(envo, [&] {
        goal.SetActive(!play.isGrabbed);
        if (!play.isGrabbed) return;
        hearts.Play();
        anger.Play();
    });

    auto& people = envo.Add<Envoriment>();
    people.gamePlay = play;
    people.player = play.playerCharacters;
    people.wife = AddCharacter(*wife.root, wife);
    return {maze, people, AddCharacter(*husband.root, husband)};
}

// Makes a trigger at each junction of the venue's maze and links it with those that a run from it
// reaches. `first` and `second` are the same pair for both mazes, as each trigger knows both
// couples; the position, the parent and the marks come from `venue`.
void AddJunctions(const Venue& venue, const Venue& first, const Venue& second) {
    const Maze& maze = venue.maze;
    // Keyed by a pair of numbers, since a glm vector has no ordering for a map.
    std::map<std::pair<int, int>, SellectorTrigger*> junctions;
    for (const Cell& cell : maze.Junctions()) {
        Object& place = venue.people.GetObject().Create("Junction", Maze::PositionOf(cell));
        place.Add<BoxCollider>(Vec3{0.3f}).isTrigger = true;
        auto& junction = place.Add<SellectorTrigger>();
        junction.envoriment = first.people;
        junction.eno2 = second.people;
        junction.husband = first.husband.GetObject();
        junction.husband2 = second.husband.GetObject();
        junction.gamePlay = venue.people.gamePlay;
        junction.isTarget = cell == maze.Find('H');
        junction.isEnd = cell == maze.Find('E');
        junctions[{cell.x, cell.y}] = &junction;
    }
    // Linking needs a second pass, because a run may end at a junction that the first pass had not
    // made yet. In the garden, going left from S at (2, 6) passes the straight cell (1, 6) and
    // ends at the corner (0, 6). Closed directions keep their default goPos.
    for (const Cell& cell : maze.Junctions()) {
        for (std::size_t way = 0; way < kSteps.size(); ++way) {
            if (!maze.IsOpen(cell, kSteps[way])) continue;
            const Cell next = maze.NextJunction(cell, kSteps[way]);
            junctions.at({cell.x, cell.y})->turner.goPos[way] = junctions.at({next.x, next.y})->GetObject();
        }
    }
}

void AddExitSign(const Venue& venue, const LevelController& level) {
    Object& exit = venue.people.GetObject().Create("Exit", Maze::PositionOf(venue.maze.Find('E')));
    Object& sign = art::NameTag(exit, "EXIT", art::Tone::Green, {0, 2.3f, 0}).root;
    // The sign goes away at the win, when the camera moves in on the exit.
    EachFrame(exit, [&] { sign.SetActive(level.State() != LevelState::Win); });
}

ParticleSystem& PickUpBurst(const Venue& venue) {
    return fx::HeartBurst(venue.people.GetObject(),
                          {.at = Maze::PositionOf(venue.maze.Find('H')) + kUp, .scale = 1.8f});
}

std::vector<Ref<ParticleSystem>> ExitConfetti(const Venue& venue) {
    const Vec3 exit = Maze::PositionOf(venue.maze.Find('E')) + 0.5f * kUp;
    Object& envo = venue.people.GetObject();
    return {fx::Confetti(envo, {.at = exit - kRight}), fx::Confetti(envo, {.at = exit + 0.5f * kRight})};
}

// Arrows show the ways that are open: at her feet, but for the one that she would hide there.
void AddArrows(const LevelController& level) {
    const GamePlay& play = *level.gamePlay;
    art::Shape arrow;
    arrow.Extrusion({{-0.2f, 0}, {0.2f, 0}, {0, 0.26f}}, 0.04f, 0xff8a10).Turned(90, 0, 0).Glowing(0.8f);
    // The order must match turnPos and kFacings: up, down, right, left. These are pointers to the
    // rules' own flags, so the arrows follow them live.
    const std::array<const bool*, 4> isOpen{&play.Up, &play.Down, &play.Right, &play.Left};
    for (std::size_t way = 0; way < isOpen.size(); ++way) {
        Object& facing = *play.playerCharacters->turnPos[way];
        const Vec3 overHerHead{0, 1.8f * kPeopleScale, 0.25f};
        const Vec3 at = way == SellectorTrigger::Turner::up ? overHerHead : Vec3{0, 0.3f, 0.5f};
        Object& shown = art::PlaceBackdrop(facing, "Arrow", arrow, {.at = at});
        art::Pulse(shown, 0.15f, 0.7f);
        // The pointer is copied into the callback because the array ends with this function. The
        // level and the arrow are objects of the scene and may be held by reference.
        EachFrame(facing, [&level, &shown, open = isOpen[way]] {
            shown.SetActive(*open && level.State() != LevelState::Win);
        });
    }
}

// At the exit the two turn to a close camera and dance side by side.
void Celebrate(const Characters& player) {
    const Vec3 exit = player.GetObject().Position();
    // The husband dances on the side nearer the maze's middle. The garden's exit is at x = 2, so
    // he stands at 1.2 and the camera aims at 1.6; the club's exit at x = -2 gives the mirror
    // image.
    const float inwards = exit.x > 0 ? -1.0f : 1.0f;
    // The trail must stop first, or it and the tween below would both move his place.
    player.husbandPos->Get<Trail>().SetEnabled(false);
    for (Object* dancer : {&*player.player, &*player.husbandPos}) TweenRotate(*dancer, {0, 180, 0}, 0.25f);
    TweenLocalMove(*player.husbandPos, {0.8f * inwards, 0, 0}, 0.25f);
    for (Animator* animator : player.GetObject().FindAllInChildren<Animator>()) animator->Play("Win");
    const Vec3 middle = exit + Vec3(0.4f * inwards, 1.2f, 0);
    AddCamera(player.GetScene(),
              {.from = middle + Vec3(0, 4.4f, -7.4f), .towards = middle, .blendSeconds = 0.7f});
}

// Needs the player with her root and her head in place, and level.gamePlay set, as the marker and
// the callbacks reach through them.
void AddInterface(Scene& scene, LevelController& level) {
    const GamePlay& play = *level.gamePlay;
    Object& hud = art::Hud(scene);
    const art::Caption task = art::TaskBanner(hud, "😈", "Steal her husband!");
    Object& hint = art::SwipeHint(hud, {.at = {-60, 25}}, {180, 0}, /*bothWays=*/true, "Swipe to run");
    Object& you = art::YouMarker(*play.playerCharacters->player->Get<art::Person>().head, {0, 0.85f, 0});
    // The caption is a local value, so it is captured as a copy. The rest are references to
    // objects that stay in the scene.
    EachFrame(hud, [&, task] {
        if (play.isGrabbed) task.label.text = "Run for the exit!";
        // Once the mover's collider has been off, the hint and the marker are gone for good:
        // nothing here shows them again.
        if (!play.boxCollider->IsEnabled()) {
            hint.SetActive(false);
            you.SetActive(false);
        }
    });
    auto& coach = hud.Add<SwipeCoach>();
    coach.play = level.gamePlay;
    coach.advice = art::PopInBanner(hud, "Faster! 💨", art::Tone::Purple).root;
    Object& verdict = art::PopInBanner(hud, "Got him! 😈", art::Tone::Pink, art::kHighBanner).root;
    // Other states are ignored. On a win the task and the coach give way before the verdict pops
    // up, so the banners don't compete.
    level.OnLevelStateChanged.Add(hud, [&, task](LevelState state) {
        if (state != LevelState::Win) return;
        task.root.SetActive(false);
        coach.SetEnabled(false);
        MiniGames::PopUp(verdict);
        Celebrate(*play.playerCharacters);
    });
}

}  // namespace

void BuildAmaze(Scene& scene) {
    Object& rules = scene.Create("Level");
    auto& level = rules.Add<LevelController>();
    rules.Add<GameEvents>();
    // Must be set before AddMover, which receives the component by dereferencing it.
    level.behaviour = rules.Add<Behaviours>();
    GamePlay& play = AddMover(scene, *level.behaviour);
    // AddArrows and AddInterface reach the player through this field, so it has to be filled
    // before they run.
    level.gamePlay = play;
    AddCamera(scene, kMazeView);

    level.envos = {Variant(scene, "Garden"), Variant(scene, "Club")};
    BuildGarden(*level.envos[0], kGardenMaze);
    BuildClub(*level.envos[1], kClubMaze);
    // Both couples must exist before any junctions, since the triggers of either maze refer to
    // both. The garden is index 0 and the first of each pair throughout, and the club index 1 and
    // the second.
    const Venue garden = AddCouple(*level.envos[0], kGardenMaze, play, looks::Husband(), looks::Wife());
    const Venue club = AddCouple(*level.envos[1], kClubMaze, play, looks::Boyfriend(), looks::Woman(2));
    AddJunctions(garden, garden, club);
    AddJunctions(club, garden, club);
    // Both lists keep one order: player, husband, wife.
    level.behaviour->characters = {play.playerCharacters, garden.husband, garden.people.wife};
    level.behaviour->characters2 = {play.playerCharacters, club.husband, club.people.wife};

    auto& effects = rules.Add<FxController>();
    effects.conf1 = PickUpBurst(garden);
    effects.conf2 = PickUpBurst(club);
    effects.confs = ExitConfetti(garden);
    effects.confs2 = ExitConfetti(club);
    AddExitSign(garden, level);
    AddExitSign(club, level);
    AddArrows(level);
    AddInterface(scene, level);
}

}  // namespace content
