/*
 * Builds the scrolling background of a fight and keeps each layer filled as the camera moves.
 * MetaBattleground picks the template for the current round, instantiates it and passes the
 * camera's transform to the director's init. That creates the first block of each layer and the
 * viewport marks under the camera, then starts the loop that calls updateView. Templates, rows and
 * viewports are matched by index alone, so their lists must share one layer order.
 */
#include "Game/Accessories/BattlegroundDirector.h"

#include "AssetData/StageAsset.h"
#include "Game/Core/GcVanto.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Keldo {

using Engine::Ref;
using Engine::Transform;

// Without the remapping, a block copied by makeBlock would keep its template's marks, and
// updateView would measure the wrong ends.
void BattlegroundBlock::remapReferences(const Engine::CloneMap& map) {
    edgeLeft = map.map(edgeLeft);
    edgeRight = map.map(edgeRight);
}

void BattlegroundDynamic::remapReferences(const Engine::CloneMap& map) {
    for (BattlegroundViewport& v : listViewports) {
        v.viewportLeft = map.map(v.viewportLeft);
        v.viewportRight = map.map(v.viewportRight);
    }
}

// Covers the references set up on the template; layers_ and mapDynamic_ are filled by init
// instead.
void BattlegroundDirector::remapReferences(const Engine::CloneMap& map) {
    scaler = map.map(scaler);
    for (auto& t : listTemplateBlock) t = map.map(t);
    templateMapDynamic = map.map(templateMapDynamic);
}

// The index must lie within listTemplateBlock. An empty template slot gives null, and both callers
// then add nothing to the row.
BattlegroundBlock* BattlegroundDirector::makeBlock(size_t layer) {
    BattlegroundBlock* source = listTemplateBlock[layer].get();
    if (!source) return nullptr;
    Transform* parent = scaler ? scaler.get() : transform();
    Engine::GameObject* copy = Engine::GameObject::instantiate(*source->gameObject(), parent);
    // Templates are kept inactive, so the copy has to be switched on.
    copy->setActive(true);
    return copy->getComponent<BattlegroundBlock>();
}

void BattlegroundDirector::init(Transform* movingCamera) {
    layers_.clear();
    for (size_t i = 0; i < listTemplateBlock.size(); ++i) {
        // A row is added even when no block can be made, so that later layers keep their index.
        layers_.emplace_back();
        if (BattlegroundBlock* block = makeBlock(i)) layers_.back().emplace_back(block);
    }
    if (BattlegroundDynamic* source = templateMapDynamic.get()) {
        // Made under the camera so that the marks travel with it, then placed at the director's
        // position as their starting point.
        Engine::GameObject* copy = Engine::GameObject::instantiate(*source->gameObject(), movingCamera);
        copy->transform()->setPosition(transform()->position());
        copy->setActive(true);
        mapDynamic_ = Ref<BattlegroundDynamic>(copy->getComponent<BattlegroundDynamic>());
    }
    startSequence(updateLoop());
}

Engine::Sequence BattlegroundDirector::updateLoop() {
    while (true) {
        co_await Engine::waitSeconds(UPDATE_INTERVAL);
        updateView();
    }
}

void BattlegroundDirector::updateView() {
    BattlegroundDynamic* dynamic = mapDynamic_.get();
    if (!dynamic) return;
    for (size_t i = 0; i < layers_.size() && i < dynamic->listViewports.size(); ++i) {
        auto& layer = layers_[i];
        // References to destroyed blocks read as empty; dropping them first means front and back
        // below are live blocks.
        std::erase_if(layer, [](const Ref<BattlegroundBlock>& b) { return !b; });
        const BattlegroundViewport& view = dynamic->listViewports[i];
        // An empty row stays empty, because a new block is placed relative to the last one.
        if (layer.empty() || !view.viewportLeft || !view.viewportRight) continue;
        BattlegroundBlock* last = layer.back().get();
        if (!last->edgeLeft || !last->edgeRight) continue;
        if (view.viewportRight->position().x > last->edgeRight->position().x) {
            // The new block is shifted by the distance between the last block's marks. With ends
            // at 10 and 30 and the right mark at 31, the width is 20 and the copy covers 30 to 50.
            const float width = last->edgeRight->position().x - last->edgeLeft->position().x;
            if (BattlegroundBlock* next = makeBlock(i)) {
                const Engine::Vec3 at = last->transform()->position();
                next->transform()->setPosition({at.x + width, at.y, at.z});
                layer.emplace_back(next);
            }
            continue;
        }
        BattlegroundBlock* first = layer.front().get();
        // The last remaining block is kept even when it is out of view, since the next one takes
        // its position from it.
        if (layer.size() > 1 && first->edgeRight && view.viewportLeft->position().x > first->edgeRight->position().x) {
            Engine::destroy(first->gameObject());
            layer.erase(layer.begin());
        }
    }
}

void MetaBattleground::init() {
    GcVanto* gc = GcVanto::instance();
    const RoundAsset* round = gc ? gc->roundAsset() : nullptr;
    if (!round) {
        Engine::Log::warning("MetaBattleground: no round is being played; the fight has no battleground");
        return;
    }
    const std::string path = AssetLoader::pathPrefabBattlegroundDirector(round->idBattleMap);
    if (!Engine::Templates::has(path)) {
        // The path is part of the key, so each absent template gets its own message.
        Engine::Log::once("battleground:" + path, "MetaBattleground: no battleground template " + path);
        return;
    }
    Engine::GameObject* made = Engine::Templates::instantiate(path, transform());
    BattlegroundDirector* director = made->getComponent<BattlegroundDirector>();
    if (!director) {
        Engine::Log::once("battleground-director:" + path, "MetaBattleground: the template " + path + " holds no director");
        return;
    }
    director_ = Ref<BattlegroundDirector>(director);
    const CanvasLocalBattle* local = CanvasLocalBattle::instance();
    // Any link from canvas to camera may be absent; init then receives null as the parent for the
    // viewport marks.
    const Engine::Canvas* canvas = local ? local->canvas.get() : nullptr;
    Engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    director->init(camera ? camera->transform() : nullptr);
}

} // namespace Keldo
