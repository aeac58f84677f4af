#pragma once
#include <string>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class CanvasGroup;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct WaveBonusAsset;

// One row of the wave-bonus history.
class ILvWaveBonusHistory : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvWaveBonusHistory)
    ILvWaveBonusHistory() = default;

    Engine::Ref<Engine::Text> textName;
    Engine::Ref<Engine::Text> textEffect;

    // The row keeps the texts of its template.
    void setData(const WaveBonusAsset*) {}

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvWaveBonusHistory(const ILvWaveBonusHistory&) = default;
};

// The wave-bonus history panel: a row per bonus added, shown and hidden with a pop of 0.3 s
// divided by the battle time scale.
class MetaWaveBonus : public SingletonBehaviour<MetaWaveBonus>,
                      public IEventListener<OnBonusAssetAddedEvent>,
                      public IEventListener<OnNewRoundStart> {
public:
    KELDO_CLONEABLE(MetaWaveBonus)
    MetaWaveBonus() = default;

    Engine::Ref<Engine::CanvasGroup> panelHistory;
    Engine::Ref<Engine::Transform> layoutItemHistory;
    std::string prefabItemHistory;
    Engine::Ref<Engine::GameObject> markerNoHistory;
    Engine::Color colorCurse[2]{}, colorBonus[2]{}, colorFate[2]{};

    void onEnable() override;
    void onDisable() override;
    void onClickButtonWaveBonus();
    void hidePanelHistory();
    static float popSeconds();

    void OnEvent(OnBonusAssetAddedEvent record) override;
    void OnEvent(OnNewRoundStart) override {}

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaWaveBonus(const MetaWaveBonus&) = default;
};

} // namespace Keldo
