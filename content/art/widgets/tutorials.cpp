/*
 * Builds hint hands that start out invisible and hands back the component that plays them. The two
 * tap hints share one template, which hides them with a canvas group and wires the cursor and the
 * hand into the component. The hold hint is a bare hand with its own component.
 */
#include "content/art/widgets/tutorials.h"

#include "content/art/widgets/hints.h"

namespace art {

using namespace engine;

namespace {

constexpr float kLiftedScale = 1.5f;

// Works for a component that has the fields `canvasGrpup`, `cursor` and `handUi`.
template <class Hint>
Hint& AddTapHint(Object& hud, const Placement& placement, std::string caption) {
    Object& root = AddRect(hud, "Tutorial", placement);
    auto& group = root.Add<CanvasGroup>();
    group.alpha = 0;
    if (!caption.empty()) Label(root, std::move(caption), {.at = {0, 68}}, 32);

    auto& hint = root.Add<Hint>();
    hint.canvasGrpup = group;
    // The taps begin, and loop back to, where they end: with the hand lifted and no cursor.
    hint.cursor = TapCursor(root);
    hint.cursor->SetLocalScale(0);
    hint.handUi = PointingHand(root);
    hint.handUi->SetLocalScale(kLiftedScale);
    return hint;
}

}  // namespace

Tutorial& TutorialHand(Object& hud, const Placement& placement, std::string caption) {
    return AddTapHint<Tutorial>(hud, placement, std::move(caption));
}

TutorialOnce& TutorialOnceHand(Object& hud, const Placement& placement, std::string caption) {
    return AddTapHint<TutorialOnce>(hud, placement, std::move(caption));
}

TapAndHoldAnim& TapAndHoldHand(Object& hud, const Placement& placement) {
    Object& hand = PointingHand(hud, placement);
    // There is no canvas group here, so the zero scale is what hides the hand.
    hand.SetLocalScale(0);
    return hand.Add<TapAndHoldAnim>();
}

}  // namespace art
