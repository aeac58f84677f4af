#include "Popup/PopupMecenaryRevival.h"

#include <utility>

#include "Popup/ILvHeroPreview.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using namespace Engine;

void PopupMecenaryRevival::setData(std::vector<std::shared_ptr<RHero>> listHero_) {
    listHero = std::move(listHero_);
    Transform* layout = layoutSpawn.get();
    if (!layout || !Templates::has(iLvReviveHero)) return;
    for (const auto& hero : listHero) {
        GameObject* row = Templates::instantiate(iLvReviveHero, layout);
        if (auto* cell = row->getComponent<ILvHeroPreview>()) cell->setData(hero);
    }
    if (auto* rect = dynamic_cast<RectTransform*>(layout)) layoutNow(rect);
}

} // namespace Keldo
