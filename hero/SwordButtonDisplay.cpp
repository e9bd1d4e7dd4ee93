/*
 * Copies the model's activity in the hierarchy to the button; no model hides it.
 */
#include "hero/SwordButtonDisplay.h"

#include "hero/ObjectSwitch.h"

namespace ch {

void SwordButtonDisplay::onFrame() {
    const SceneObject* model = player1Model.get();
    setActive(swordButton, model && model->activeInHierarchy());
}

}  // namespace ch
