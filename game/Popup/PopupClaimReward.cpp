#include "Popup/PopupClaimReward.h"

#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupClaimReward::remapReferences(const CloneMap& map) {
    iconDiamond = map.map(iconDiamond);
    iconEnergy = map.map(iconEnergy);
    iconFreeAdTicket = map.map(iconFreeAdTicket);
    textAmount = map.map(textAmount);
}

void PopupClaimReward::setData(ClaimRewardType reward_, int value_) {
    reward = reward_;
    value = value_;
    if (Text* text = textAmount.get()) text->setText(StringUtils::FormatString(kAmountFormat, value));
    if (reward == ClaimRewardType::IngameGold) return;
    auto show = [](const Ref<GameObject>& icon, bool on) {
        if (GameObject* g = icon.get()) g->setActive(on);
    };
    show(iconEnergy, reward == ClaimRewardType::Energy);
    show(iconDiamond, reward == ClaimRewardType::Diamond);
    show(iconFreeAdTicket, reward == ClaimRewardType::FreeAdTicket);
}

} // namespace Keldo
