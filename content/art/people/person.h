#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/art/people/face.h"
#include "content/art/people/look.h"
#include "content/art/shapes/place.h"
#include "engine/animation/animator.h"
#include "engine/animation/humanoid.h"

namespace art {

struct PersonOptions {
    Vec3 at{0};
    // Degrees about y. At 0 a person faces +z; at 180, a camera that looks along +z.
    float facing = 0;
    float scale = 1;
    // Unset: the first of `wardrobe`, or else the first ready look.
    std::optional<Look> look;
    // Whole looks to switch between, in place of `look`. All of them start switched off.
    std::vector<Look> wardrobe;
    // Hair to switch between apart from the clothes, which then come without. All start switched off.
    std::vector<Look> hairstyles;
    // Narrows a flared skirt, so that it fits under a table. It does not make the person sit.
    bool seated = false;
    Detail detail = Detail::Full;
    // Entries of `wardrobe` that have full detail, whatever `detail` says.
    std::vector<int> fullDetailOutfits;
    // Unset: "Man" or "Woman".
    std::string name;
};

// The parts of a grown-up, about 1.8 m tall, for a scene to hand to its rules. It sits on the root object,
// whose origin is on the floor. Child 0 is the skeleton; the outfits follow, then the hairstyles.
class Person : public engine::Behaviour {
public:
    // Switches one of `outfits` on and the others off.
    void Wear(int outfit);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Humanoid> humanoid;
    // Starts in the state "Idle"; a later `Start` replaces that.
    engine::Ref<engine::Animator> animator;
    engine::Ref<Face> face;

    // The middle of the head, whose +z is the way the face looks. The hair ends about 0.25 m above it.
    engine::Ref<engine::Object> head;
    // The middles of the palms: the fingers point along +z and the palm faces -y. See also Hold.
    engine::Ref<engine::Object> leftHand;
    engine::Ref<engine::Object> rightHand;

    // One object for each look, and the body renderer that each carries. Head and hair are its children.
    std::vector<engine::Ref<engine::Object>> outfits;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;
    std::vector<engine::Ref<engine::Object>> hairstyles;
    // The first of `renderers`. A blend shape set on any of them reaches the face.
    engine::Ref<engine::SkinnedMeshRenderer> skin;
};

// These throw std::invalid_argument when given a look of the other figure.
Person& Man(engine::Object& parent, const PersonOptions& options = {});
Person& Woman(engine::Object& parent, const PersonOptions& options = {});
// A man or a woman, as the look says.
Person& Someone(engine::Object& parent, const PersonOptions& options);

// Puts a prop that stands along +y into a fist, with its top on the thumb's side. `gripHeight` is the
// height on the prop at which the hand closes.
engine::Object& Hold(const Person& person, engine::Side side, engine::Object& prop, float gripHeight = .05f);

// A head with its hair, about 0.4 m across and centred on the returned object. That object carries the Face
// and the SkinnedMeshRenderer whose blend shapes it reads; its one child holds the meshes.
engine::Object& LoneHead(engine::Object& parent, const Look& look, const Placement& placement = {},
                         Detail detail = Detail::Full);

}  // namespace art
