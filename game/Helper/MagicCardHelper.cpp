/*
 * Turns magic cards into buff values keyed by their target, and looks up held cards and prices.
 * Star levels and held cards come from the run's player, which may be absent, so each use tests
 * for it first.
 */
#include "Helper/MagicCardHelper.h"

#include "Game/Core/PlayerMain.h"
#include "Helper/BuffText.h"

namespace Keldo {

std::string MagicCardHelper::buildTargetKey(const MagicCardAsset& card) {
    return BuffText::buildTargetKey(card.buffTarget.entity, card.buffTarget.stat, card.cardId, card.elemental);
}

MagicCardBuff MagicCardHelper::buildBuff(const std::vector<const MagicCardAsset*>& cards) {
    MagicCardBuff buff;
    const PlayerMain* player = PlayerMain::instance();
    for (const MagicCardAsset* card : cards) {
        if (!card || card->valueIncrement.listValue.empty()) continue;
        const int star = player ? player->getCardStar(*card) : 0;
        // Only the front value of a card counts here; further values in its list are not read.
        const ValueIncrement& first = card->valueIncrement.listValue.front();
        buff.update(buildTargetKey(*card), first.getValue(star), first.isPercentage);
    }
    return buff;
}

const MagicCardAsset* MagicCardHelper::getMagicCardAsset(MagicCardId magicCardId) {
    const PlayerMain* player = PlayerMain::instance();
    if (!player) return nullptr;
    // Empty holders and holders without an asset are skipped. The returned pointer is the one the
    // holder carries, not a copy.
    for (const auto& held : player->listCardStarHolder)
        if (held && held->magicCardAsset && held->magicCardAsset->cardId == magicCardId) return held->magicCardAsset;
    return nullptr;
}

int MagicCardHelper::getPrice(Grade gemGrade) {
    switch (gemGrade) {
    case Grade::Common: return 50;
    case Grade::Rare: return 250;
    case Grade::Epic: return 2500;
    default: return 0;
    }
}

} // namespace Keldo
