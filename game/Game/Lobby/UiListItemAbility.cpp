#include "Game/Lobby/UiListItemAbility.h"

#include "Helper/ResearchProgress.h"

namespace Keldo {

void AbilityHolder::learnAbility() const {
    ResearchProgress::setAbilityUnlocked(id);
    if (UiListItemAbility* page = UiListItemAbility::instance()) page->refresh();
}

AbilityHolder& UiListItemAbility::addAbility(int ringIndex, const BuffFormation& buffFormation) {
    listHolder.push_back({int(listHolder.size()), ringIndex, buffFormation});
    return listHolder.back();
}

} // namespace Keldo
