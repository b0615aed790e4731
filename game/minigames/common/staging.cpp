/*
 * Builds the shared banner, weight and blend shape tweens, and returns them so that the caller can
 * chain, tag or delay them.
 */
#include "game/minigames/common/staging.h"

#include "engine/render/mesh_renderer.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames {

Tween PopUp(Object& banner, float scale) {
    return Sequence(banner)
        .Append(TweenScale(banner, scale, 0.5f).Ease(Ease::OutBack))
        .AppendInterval(1)
        .Append(TweenScale(banner, 0, 0.5f).Ease(Ease::OutBack));
}

Tween TweenWeight(const Trackable& owner, float& weight, float end, float seconds,
                  std::function<void(float)> apply) {
    return TweenField(owner, weight, end, seconds, std::move(apply)).Ease(Ease::InOutSine);
}

Tween TweenBlendShape(SkinnedMeshRenderer& mesh, int shape, float weight, float seconds) {
    // Both closures hold the mesh by reference, so it must outlive the tween. The tween is given
    // the mesh as its owner for that reason.
    const auto get = [&mesh, shape] { return mesh.GetBlendShapeWeight(shape); };
    const auto set = [&mesh, shape](float value) { mesh.SetBlendShapeWeight(shape, value); };
    return TweenValue(mesh, get, set, weight, seconds);
}

void SwitchOnRandom(const ObjectList& objects) {
    // An empty list has no entry to pick, so it is left alone.
    if (!objects.empty()) Extensions::GetRandom(objects)->SetActive(true);
}

}  // namespace MiniGames
