#pragma once
#include <cstdint>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/EconomyEnums.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ItemPackageDailyShop;

// The daily shop of the shop page. On its first frame it sets up its slots in index order: on the
// first set-up after the DailyShop allowance's daily reset (one step a day) every slot draws its
// key anew and regains its buys; later set-ups that day load the stored slots. A countdown shows
// the time to the next reset; a day change while the panel stays open only lets it reach zero.
class PanelDailyShop : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelDailyShop)
    PanelDailyShop() = default;

    static constexpr const char* kTimeLeftFormat = "Resets in {0}";
    static constexpr const char* kTimerFormat = "{0:00}:{1:00}:{2:00}";

    std::vector<Engine::Ref<ItemPackageDailyShop>> listItemPackageDailyShop;
    Engine::Ref<Engine::Text> textTimeLeft;
    std::vector<Profession> listProfession;
    std::vector<int> listExclusiveKey;
    bool isStarted = false;

    void onStart() override;
    void onEnable() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

    void init();
    void restartCountdown();
    // The keys of every slot of that package type (the buffer is reused).
    const std::vector<int>& getListAffectedKeyExclusive(PackageType packageType);
    // A profession above None not in `exclude`, drawn uniformly; None when every one is taken.
    Profession getRandomProfessionWithFilter(const std::vector<int>& exclude) const;
    void setTextTimeLeft(int64_t seconds);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelDailyShop(const PanelDailyShop&) = default;

private:
    Engine::Sequence countdown();
    Engine::SequenceId countdown_{};
};

} // namespace Keldo
