/*
 * Picks an effect object for a reward, switches it on and lets it fly, or settles the reward at
 * once when no effect can be used. showReward is the entry: it asks takeEffect for an idle object,
 * which may be the scene's own or a copy kept in copies_ for reuse.
 */
#include "Popup/MetaShowVfxReward.h"

#include "Game/Accessories/VfxReward.h"
#include "Game/Core/PlayerMain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

namespace {
// Both tests are needed: an object that is still switched on counts as busy even when it no longer
// reports showing.
bool idle(const VfxReward* vfx) { return vfx && !vfx->isShowing() && !vfx->gameObject()->activeSelf(); }
} // namespace

Engine::Ref<VfxReward>& MetaShowVfxReward::effectOf(VfxRewardType kind) {
    switch (kind) {
    case VfxRewardType::Coin: return vfxCoin;
    case VfxRewardType::Diamond: return vfxDiamond;
    case VfxRewardType::HeroCard: return vfxHeroCard;
    case VfxRewardType::MagicCard: return vfxMagicCard;
    default: return vfxBonusCard;
    }
}

VfxReward* MetaShowVfxReward::takeEffect(VfxRewardType kind) {
    VfxReward* original = effectOf(kind).get();
    if (!original) return nullptr;
    if (idle(original)) return original;
    // Kinds that share the bonus card also share its copies: one made for a Chest is filed under
    // BonusCard and can later carry a Trap.
    const VfxRewardType slot = &effectOf(kind) == &vfxBonusCard ? VfxRewardType::BonusCard : kind;
    for (const Copy& copy : copies_)
        if (copy.kind == slot && idle(copy.effect.get())) return copy.effect.get();
    Engine::GameObject* made = Engine::GameObject::instantiate(*original->gameObject(), original->transform()->parent());
    // The original is busy when it is copied, so the copy is switched off here to start out idle;
    // showReward switches it on.
    made->setActive(false);
    VfxReward* effect = made->getComponent<VfxReward>();
    copies_.push_back({slot, Engine::Ref<VfxReward>(effect)});
    return effect;
}

void MetaShowVfxReward::showReward(VfxRewardType kind, int id, Engine::Vec3 from, Engine::Vec3 to,
                                   std::function<void()> callback) {
    MetaShowVfxReward* self = instance();
    VfxReward* vfx = self && self->isActiveAndEnabled() ? self->takeEffect(kind) : nullptr;
    if (!vfx) {
        // No effect will credit the amount here, so coins and diamonds are added directly, before
        // the callback runs.
        if (PlayerMain* player = PlayerMain::instance()) {
            if (kind == VfxRewardType::Coin) player->updateCoin(float(id), false);
            if (kind == VfxRewardType::Diamond) player->updateGem(float(id), false);
            player->refreshCurrencyUi();
        }
        if (callback) callback();
        return;
    }
    vfx->gameObject()->setActive(true);
    vfx->setData(id);
    vfx->showVfx(from, to, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void MetaShowVfxReward::remapReferences(const Engine::CloneMap& map) {
    vfxCoin = map.map(vfxCoin);
    vfxDiamond = map.map(vfxDiamond);
    vfxHeroCard = map.map(vfxHeroCard);
    vfxMagicCard = map.map(vfxMagicCard);
    vfxBonusCard = map.map(vfxBonusCard);
}

} // namespace Keldo
