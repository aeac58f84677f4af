#pragma once
#include "Helper/DungeonProgress.h"
#include "Helper/StageInfo.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ButtonText;

// One dungeon's card: browses the dungeon's stages up to the one after its highest cleared
// stage, enters the shown stage for one ticket (asking first when that stage is already
// cleared, with a raid offered instead) and opens the dungeon's raid once a stage is cleared.
class ILvSelectDungeon : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvSelectDungeon)
    ILvSelectDungeon() = default;

    static constexpr const char* kNoClearedText = "Clear a stage of this dungeon to raid it";
    static constexpr const char* kClearedTitle = "Stage cleared";
    static constexpr const char* kClearedContent = "You have cleared this stage. Raid it for its rewards, or play it again?";
    static constexpr const char* kClearedRaid = "Raid";
    static constexpr const char* kClearedPlay = "Play";
    static constexpr float kToastSeconds = 1.5f;

    DungeonType dungeonType = DungeonType::Gold;
    Engine::Ref<Engine::GameObject> buttonNextStage, buttonPrevStage;
    Engine::Ref<Engine::Text> textStage, textName;
    Engine::Ref<ButtonText> buttonRaid, buttonEnter;

    StageInfo info;

    void onStart() override;
    void showStage(int index);
    void onClickButtonPrevStage();
    void onClickButtonNextStage();
    void onClickButtonEnter();
    void onClickButtonRaid();

    static int stageCount(DungeonType type);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvSelectDungeon(const ILvSelectDungeon&) = default;

private:
    void enter();
};

} // namespace Keldo
