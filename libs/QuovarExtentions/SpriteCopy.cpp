#include "libs/QuovarExtentions/SpriteCopy.h"

namespace QuovarExtentions {
void SpriteCopy::LateUpdate() {
    Engine::SpriteRenderer* source = _source.Get();
    Engine::SpriteRenderer* target = _target.Get();
    // An unset or destroyed renderer on either side leaves things as they are.
    if (source == nullptr || target == nullptr) return;
    if (target->GetSprite() != source->GetSprite()) target->SetSprite(source->GetSprite());
}
}  // namespace QuovarExtentions
