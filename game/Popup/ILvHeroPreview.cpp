#include "Popup/ILvHeroPreview.h"

#include "Game/Core/RHero.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ILvHeroPreview::onEnable() { EventListenerExtensions::StartEventListener<OnHeroUpdateHpEvent>(this); }

void ILvHeroPreview::onDisable() { EventListenerExtensions::StopEventListener<OnHeroUpdateHpEvent>(this); }

ILvHeroPreview* ILvHeroPreview::setData(std::shared_ptr<RHero> hero) {
    hero_ = std::move(hero);
    refresh();
    return this;
}

ILvHeroPreview* ILvHeroPreview::fadeStar() {
    shownStars_ = hero_ ? hero_->star() : 0;
    refresh();
    return this;
}

ILvHeroPreview* ILvHeroPreview::activateContainer(bool isActive) {
    if (Engine::GameObject* c = container.get()) c->setActive(isActive);
    return this;
}

void ILvHeroPreview::refresh() {
    Engine::Text* text = label.get();
    if (!text || !hero_ || !hero_->heroAsset) return;
    text->setText(hero_->heroAsset->displayName + " " + std::string(size_t(std::max(shownStars_, 0)), '*') + "\n" +
                  std::to_string(int(hero_->hp())) + "/" + std::to_string(int(hero_->maxHp())));
}

void ILvHeroPreview::OnEvent(OnHeroUpdateHpEvent record) {
    if (record.hero == hero_.get()) refresh();
}

} // namespace Keldo
