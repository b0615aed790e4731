/*
 * Assembles people as trees of objects. MakePerson settles and checks the looks, then adds the
 * skeleton, the outfits and the hairstyles in that order, which fixes the order of the root's
 * children. Outfits need the bones, and the first one supplies the `skin` renderer whose blend
 * shapes the face and the later outfits use. LoneHead reuses the same head and hair pieces without
 * a skeleton.
 */
#include "content/art/people/person.h"

#include <algorithm>
#include <stdexcept>

#include "content/art/clips/clips.h"
#include "content/art/people/anatomy.h"
#include "content/art/people/face_shader.h"
#include "content/art/people/person_meshes.h"

namespace art {
namespace {

using engine::Object;
using engine::SkinnedMeshRenderer;

// Adds a child that shows a mesh, bent by the humanoid's bones if there is one.
SkinnedMeshRenderer& AddPiece(Object& parent, std::string name, engine::Mesh mesh, engine::Material material,
                              const engine::Humanoid* humanoid) {
    auto& renderer =
        Group(parent, std::move(name)).Add<SkinnedMeshRenderer>(std::move(mesh), std::move(material));
    // Vertices name joints by number, so the lists must hold every bone in the order of BoneAt.
    // Without a humanoid both stay empty.
    for (size_t index = 0; humanoid != nullptr && index < engine::kBoneCount; ++index) {
        const engine::Bone bone = engine::BoneAt(index);
        renderer.bones.emplace_back(humanoid->GetBone(bone));
        // Undoes the bone's place in the rest pose. A translation is enough as long as bones rest
        // unturned: one resting at height 1.1 gets a shift of -1.1.
        renderer.inverseBindPoses.push_back(
            glm::translate(Mat4(1), -RestPosition(bone, humanoid->GetPhysique())));
    }
    return renderer;
}

SkinnedMeshRenderer& AddHead(Object& parent, const Look& look, Detail detail,
                             const engine::Humanoid* humanoid) {
    return AddPiece(parent, "Face", HeadMesh(look.figure, detail), FaceMaterial(look), humanoid);
}

Object& AddHair(Object& parent, const Look& look, Detail detail, const engine::Humanoid* humanoid) {
    return AddPiece(parent, "Hair", HairMesh(look, detail), PersonMaterial(look), humanoid).GetObject();
}

void AddOutfit(Person& person, const Look& look, const PersonOptions& options) {
    const engine::Humanoid& humanoid = *person.humanoid;
    // The size of `outfits` is the number of the outfit being built, because it is added to the
    // list only at the end of this method.
    const bool isFull = std::ranges::count(options.fullDetailOutfits, std::ssize(person.outfits)) > 0;
    const Detail detail = isFull ? Detail::Full : options.detail;
    auto& body = AddPiece(*person.root, "Outfit", BodyMesh(look, detail, options.seated),
                          PersonMaterial(look), &humanoid);
    // The first body becomes the owner of the blend shapes; later bodies point to it, so an
    // expression survives a change of clothes.
    if (person.skin) {
        body.blendShapeOwner = person.skin;
    } else {
        person.skin = body;
    }
    person.face->heads.emplace_back(AddHead(body.GetObject(), look, detail, &humanoid));
    // With separate hairstyles, hair here would show through the chosen one.
    if (options.hairstyles.empty()) AddHair(body.GetObject(), look, detail, &humanoid);
    body.GetObject().SetActive(options.wardrobe.empty());
    person.outfits.emplace_back(body.GetObject());
    person.renderers.emplace_back(body);
}

Person& AddSkeleton(Object& root, Figure figure) {
    auto& humanoid = root.Add<engine::Humanoid>().CreateBones(figure);
    auto& person = root.Add<Person>();
    person.root = root;
    person.humanoid = humanoid;
    person.animator = root.Add<engine::Animator>();
    person.face = root.Add<Face>();
    person.face->humanoid = humanoid;
    person.head =
        Group(humanoid.GetBone(engine::Bone::Head), "HeadCentre", {.at = engine::kHeadCentreOffset});
    person.leftHand = humanoid.Palm(engine::Side::Left);
    person.rightHand = humanoid.Palm(engine::Side::Right);
    return person;
}

Person& MakePerson(Object& parent, Figure figure, const PersonOptions& options) {
    const bool isMan = figure == Figure::Man;
    std::vector<Look> outfits = options.wardrobe;
    if (outfits.empty()) outfits.push_back(options.look.value_or(isMan ? looks::Man(0) : looks::Woman(0)));
    // Checked before anything is added to the parent, so a throw leaves the scene as it was.
    if (std::any_of(outfits.begin(), outfits.end(),
                    [&](const Look& look) { return look.figure != figure; })) {
        throw std::invalid_argument(
            "A look does not fit this person's figure; art::Someone takes either kind.");
    }

    const std::string name = !options.name.empty() ? options.name : isMan ? "Man" : "Woman";
    Object& root = Group(parent, name, {.at = options.at, .facing = options.facing, .scale = options.scale});
    Person& person = AddSkeleton(root, figure);
    for (const Look& look : outfits) AddOutfit(person, look, options);
    for (const Look& look : options.hairstyles) {
        // Hangs on the root and not on an outfit, so that Wear does not switch it. It goes by the
        // general detail, whatever fullDetailOutfits says.
        person.hairstyles.emplace_back(AddHair(root, look, options.detail, &*person.humanoid))
            ->SetActive(false);
    }
    // Has to wait for the outfits, as AddOutfit sets `skin`. There is at least one, since an empty
    // wardrobe was filled above.
    person.face->blendShapes = person.skin;
    person.face->Refresh();
    person.animator->Start("Idle", clips::Idle());
    return person;
}

}  // namespace

void Person::Wear(int outfit) {
    // A number outside the list, such as -1, switches every outfit off.
    for (size_t index = 0; index < outfits.size(); ++index)
        outfits[index]->SetActive(static_cast<int>(index) == outfit);
}

Person& Man(Object& parent, const PersonOptions& options) {
    return MakePerson(parent, Figure::Man, options);
}

Person& Woman(Object& parent, const PersonOptions& options) {
    return MakePerson(parent, Figure::Woman, options);
}

Person& Someone(Object& parent, const PersonOptions& options) {
    // The default look serves only to choose a man's figure; MakePerson then dresses him as
    // looks::Man(0).
    const Look look = options.wardrobe.empty() ? options.look.value_or(Look{}) : options.wardrobe.front();
    return MakePerson(parent, look.figure, options);
}

Object& Hold(const Person& person, engine::Side side, Object& prop, float gripHeight) {
    const float towardThumb = side == engine::Side::Right ? -1 : 1;
    prop.SetParent(person.humanoid->Palm(side), false);
    // Offsets the prop so that the grip point lands at x = 0 in the palm. In a right hand with a
    // grip of .05 and a scale of 1, the foot goes to x = .05 and the turn of 90 degrees points the
    // top along -x.
    prop.SetLocalPosition({-towardThumb * gripHeight * prop.LocalScale().y, -.022f, .012f});
    prop.SetLocalEulerAngles({0, 0, -90 * towardThumb});
    return prop;
}

Object& LoneHead(Object& parent, const Look& look, const Placement& placement, Detail detail) {
    Object& root = Group(parent, "Head", placement);
    // The meshes are modelled at head height on a body, so this shift brings the middle of the
    // head to the root.
    Object& meshes = Group(root, "Meshes", {.at = -kHeadCentre});
    auto& face = root.Add<Face>();
    // Given no mesh: it stands in for a body as the holder of the blend shapes that the face
    // reads.
    face.blendShapes = root.Add<SkinnedMeshRenderer>();
    face.heads.emplace_back(AddHead(meshes, look, detail, nullptr));
    AddHair(meshes, look, detail, nullptr);
    face.Refresh();
    return root;
}

}  // namespace art
