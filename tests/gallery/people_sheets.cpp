/*
 * Photographs the ready-made people in three ways: whole casts in a row, lone heads with set
 * expressions, and dressed bodies in demanding poses. LineUp puts a whole list of looks in one
 * scene and saves a single wide shot. DrawFaces and DrawFitting open a scene for each pairing of a
 * look with a face or pose and collect the shots in contact sheets: one for all the faces, but one
 * per pose for the fitting.
 */
#include "content/art/kit.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using engine::Scene;
using engine::Vec3;

constexpr float kSpacing = .85f;
constexpr art::Paint kSand = 0xe8d4c4;

// The options are taken by value because the build function overwrites their look and x for each
// person; the caller's facing and detail apply to the whole row.
void LineUp(Studio& studio, const std::string& name, const std::vector<art::Look>& looks,
            art::PersonOptions options) {
    const float width = kSpacing * static_cast<float>(looks.size());
    const auto build = [&](Scene& scene) {
        art::Ground(scene, kSand);
        AddCamera(scene, {0, 2.6f, -18}, {0, 1, 0}, 7.7f);
        art::Light(scene).shadowCentre = Vec3(0);
        // Centres the row on x = 0. Four looks give a width of 3.4, so they stand at -1.275,
        // -.425, .425 and 1.275.
        options.at.x = (kSpacing - width) / 2;
        for (const art::Look& look : looks) {
            options.look = look;
            // A blink at the wrong moment would show closed eyes in a still picture.
            art::Someone(scene, options).face->blinks = false;
            options.at.x += kSpacing;
        }
    };
    // The picture widens with the row, at 250 pixels per unit: about 850 for four people. A person
    // thus keeps the same size however long the list is.
    studio.Open(build, static_cast<int>(width * 250), 600);
    studio.SaveShot(name);
}

void DrawCast(Studio& studio) {
    std::vector<art::Look> men = art::looks::Men();
    std::vector<art::Look> women = art::looks::Women();
    men.push_back(art::looks::Groom());
    women.push_back(art::looks::Bride());
    LineUp(studio, "cast-men", men, {.facing = 170});
    LineUp(studio, "cast-women", women, {.facing = 170});
    // At 170 people nearly face the camera, which is at 180; at 35 they show their backs, slightly
    // turned.
    LineUp(studio, "cast-men-behind", men, {.facing = 35});
    LineUp(studio, "cast-women-behind", women, {.facing = 35});
    LineUp(studio, "cast-men-low", men, {.facing = 170, .detail = art::Detail::Low});
    LineUp(studio, "cast-women-low", women, {.facing = 170, .detail = art::Detail::Low});
}

void DrawFaces(Studio& studio) {
    const struct {
        const char* name;
        engine::Expression expression;
        // Faces the camera unless an entry says otherwise, as the side view of the kiss does with
        // 110.
        float facing = 180;
    } faces[] = {
        {"at rest", {}},
        {"smile", {.smile = 1, .open = .45f}},
        {"angry", {.angry = 1, .open = .5f}},
        {"surprised", {.surprised = 1}},
        {"sad, gaze", {.sad = 1, .gazeX = 1}},
        {"tears", {.sad = 1, .blink = 1, .open = .9f, .tears = 1}},
        {"kiss", {.kiss = 1}},
        {"kiss from the side", {.kiss = 1, .blink = 1}, 110},
        {"tongue", {.smile = .8f, .tongue = 1}},
    };
    // The sheet is sized by the number of faces, and the looks form the outer loop, so one look's
    // nine expressions follow each other without a break.
    engine::ContactSheet sheet(std::size(faces));
    for (const art::Look& look :
         {art::looks::Heroine(), art::looks::Boyfriend(), art::looks::Wife(), art::looks::Man(2)}) {
        for (const auto& face : faces) {
            const auto build = [&](Scene& scene) {
                AddCamera(scene, {0, .1f, -3}, {0, .02f, 0}, 11);
                art::LoneHead(scene, look, {.facing = face.facing}).Get<art::Face>().expression =
                    face.expression;
            };
            studio.Open(build, 220, 260);
            sheet.Add(studio.Shot(), face.name);
        }
    }
    studio.Save("faces", sheet.Compose());
}

void DrawFitting(Studio& studio) {
    namespace clips = art::clips;
    const struct {
        const char* name;
        engine::Clip clip;
        float facing;
        // Decides both whether a chair is placed and whether the person is made as seated. The
        // last pose plays the same clip as "sit" with this left false, which shows the garment's
        // other form.
        bool seated = false;
    } poses[] = {
        {"cheer", clips::Cheer(), 175},
        {"walk", clips::Walk(), 115},
        {"run", clips::Run(), 120},
        {"sit", clips::Sit(), 125, true},
        {"legs-crossed", clips::SitLegsCrossed(), 160, true},
        {"sit-flared", clips::Sit(), 125},
    };
    const art::Look looks[] = {art::looks::Heroine(), art::looks::Woman(3),  art::looks::Woman(8),
                               art::looks::Bride(),   art::looks::Husband(), art::looks::Man(7)};
    for (const auto& pose : poses) {
        engine::ContactSheet sheet(std::size(looks));
        for (const art::Look& look : looks) {
            const auto build = [&](Scene& scene) {
                AddCamera(scene, {0, 1.8f, -5}, {0, 1, 0}, 25);
                art::Ground(scene, kSand);
                if (pose.seated) art::Chair(scene, {.facing = pose.facing});
                art::Someone(scene, {.facing = pose.facing, .look = look, .seated = pose.seated})
                    .animator->Start("Pose", pose.clip);
            };
            studio.Open(build, 330, 520);
            // Gives the clip a second to play, so that the garment is seen bent by the pose.
            studio.Step(1);
            sheet.Add(studio.Shot(), pose.name);
        }
        // The std::string is needed because two C strings cannot be joined with a plus.
        studio.Save(std::string("fitting-") + pose.name, sheet.Compose());
    }
}

const Sheet kFitting("fitting", "How each kind of garment bends with the body", &DrawFitting);
const Sheet kCast("cast", "Every ready look: from the front, from behind and in low detail", &DrawCast);
const Sheet kFaces("faces", "Every expression, on four heads", &DrawFaces);

}  // namespace
}  // namespace gallery
