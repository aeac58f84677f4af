/*
 * Forwards a tap to the stored call-back and switches the lock node off at start.
 */
#include "Popup/ILvSelectPlayMode.h"

#include "ZorvFoundation/Ui/ItemNode.h"

namespace Keldo {

void ILvSelectPlayMode::onStart() {
    if (ItemNode* node = nodeUnLockPlayMode.get()) node->setPositive(false);
}

void ILvSelectPlayMode::onClick() {
    // Calling an empty std::function throws, hence the test.
    if (callBack_) callBack_();
}

void ILvSelectPlayMode::remapReferences(const Engine::CloneMap& map) {
    Component::remapReferences(map);
    nodeUnLockPlayMode = map.map(nodeUnLockPlayMode);
}

} // namespace Keldo
