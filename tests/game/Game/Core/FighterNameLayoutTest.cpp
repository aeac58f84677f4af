/*
 * Tests FighterNameLayout by comparison instead of fixed coordinates: after a change, the layout
 * that has been running must put the names where a newly made one puts them. A change that the
 * running layout fails to notice therefore shows up as a difference. NameField builds the scene
 * and reads the names' places, and the table in the test holds one change per case. Each case gets
 * a NameField of its own, so no change builds on another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Core/FighterNameLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

namespace Keldo {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vec3;
using Engine::WorldText;

// Three fighters close together (so their names stack), a fourth apart near the view's edge, and
// one deeper in a pool under the enemies' container.
struct NameField {
    Engine::Testing::TestWorld world;
    Engine::Camera* camera = nullptr;
    FighterNameLayout* layout = nullptr;
    GameObject* heroes = nullptr;
    GameObject* enemies = nullptr;
    GameObject* pool = nullptr;
    // The cases pick fighters by index, in the order the constructor adds them: 0 Aldren, 1 Bo, 2
    // Corvinia, 3 Dax, 4 Minion. A new one belongs at the end, or the cases change the wrong
    // fighter.
    std::vector<GameObject*> fighters;

    NameField() {
        camera = world.create("Camera")->addComponent<Engine::Camera>();
        heroes = world.create("Heroes");
        enemies = world.create("Enemies");
        pool = world.create("Pool", enemies->transform());
        fighter("Aldren", heroes, {-1.0f, 0, 0});
        fighter("Bo", heroes, {-0.9f, 0.05f, 0});
        fighter("Corvinia", enemies, {-0.8f, -0.05f, 0});
        fighter("Dax", enemies, {2.3f, 2.0f, 0}); // near the view's right edge
        fighter("Minion", pool, {-0.95f, 0.1f, 0});
        layout = addLayout();
    }
    // Also records the fighter in the list, so one that a case adds later takes part in places()
    // and in the comparison.
    GameObject* fighter(const std::string& title, GameObject* under, Vec3 at) {
        GameObject* f = world.create(title + "Fighter", under->transform());
        f->transform()->setPosition(at);
        GameObject::create("Bars", f->transform());
        GameObject* name = GameObject::create("Name", f->transform());
        name->transform()->setLocalPosition({0, -0.3f, 0});
        auto* text = name->addComponent<WorldText>();
        text->setText(title);
        text->setFontSize(0.28f);
        fighters.push_back(f);
        return f;
    }
    // Heroes come before enemies in containers, so the case that pops the last entry drops the
    // enemies and, with them, the pool.
    FighterNameLayout* addLayout() {
        auto* l = world.create("Names")->addComponent<FighterNameLayout>();
        l->camera = camera;
        l->containers = {heroes->transform(), enemies->transform()};
        return l;
    }
    static Transform* nameOf(GameObject* f) { return f->findChild("Name")->transform(); }
    static WorldText* textOf(GameObject* f) { return f->findChild("Name")->getComponent<WorldText>(); }
    // Gives world positions in the order of fighters, inactive ones included. Each fighter must
    // have a child called "Name" at the time of the call.
    std::vector<Vec3> places() const {
        std::vector<Vec3> out;
        for (GameObject* f : fighters) out.push_back(nameOf(f)->position());
        return out;
    }
    // What a layout that has never run before makes of the same fighters.
    std::vector<Vec3> freshPlaces() {
        // Both layouts would write to the same names, so the running one is off for the step in
        // which the fresh one works. Once it is on again, a further step gives it the names back.
        layout->setEnabled(false);
        FighterNameLayout* fresh = addLayout();
        // A case may have removed a container, and addLayout would have put it back.
        fresh->containers = layout->containers;
        world.step();
        std::vector<Vec3> out = places();
        Engine::destroy(fresh->gameObject());
        layout->setEnabled(true);
        world.step();
        return out;
    }
};

void expectSame(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    // A failed ASSERT returns from this helper alone, which keeps the loop from reading past the
    // shorter list; the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].x, b[i].x) << "name " << i;
        EXPECT_FLOAT_EQ(a[i].y, b[i].y) << "name " << i;
    }
}

// The layout keeps its places while nothing changes; after each change its names stand where
// a layout that never ran would put them (and the change did move a name, unless the change was
// to a name's place, which the layout takes back).
TEST(FighterNameLayoutTest, EveryChangeLaysTheNamesOutAsAFreshLayoutWould) {
    const struct {
        const char* change;
        std::function<void(NameField&)> apply;
        bool moves = true;
    } cases[] = {
        {"a fighter moves", [](NameField& f) { f.fighters[1]->transform()->setPosition({-1.1f, -0.1f, 0}); }},
        {"a name's text grows",
         [](NameField& f) { NameField::textOf(f.fighters[2])->setText("Corvinia the Unyielding Fury"); }},
        {"a name's font grows",
         [](NameField& f) { NameField::textOf(f.fighters[2])->setFontSize(0.7f); }},
        {"a name at the edge grows its font",
         [](NameField& f) { NameField::textOf(f.fighters[3])->setFontSize(0.7f); }},
        {"a fighter at the edge is scaled",
         [](NameField& f) { f.fighters[3]->transform()->setLocalScale({2.5f, 2.5f, 1}); }},
        {"a fighter is scaled", [](NameField& f) { f.fighters[2]->transform()->setLocalScale({2.5f, 2.5f, 1}); }},
        {"a fighter leaves", [](NameField& f) { f.fighters[2]->setActive(false); }},
        {"a pooled fighter comes back",
         [](NameField& f) {
             // The step in between lets the layout see the minion gone. Switched off and on within
             // one frame, it would just seem to have moved.
             f.pool->setActive(false);
             f.world.step();
             f.fighters[4]->transform()->setPosition({-1.0f, -0.1f, 0});
             f.pool->setActive(true);
         }},
        {"a fighter joins", [](NameField& f) { f.fighter("Eska", f.heroes, {-1.05f, 0.0f, 0}); }},
        {"a name's text is replaced",
         [](NameField& f) {
             // The new text sits on the same object as the destroyed one, so a layout holding on
             // to the old component would miss it. Moving the fighter in among the crowded ones
             // makes sure that a name moves.
             GameObject* name = NameField::nameOf(f.fighters[3])->gameObject();
             Engine::destroy(name->getComponent<WorldText>());
             auto* text = name->addComponent<WorldText>();
             text->setText("Dax Reborn");
             text->setFontSize(0.6f);
             f.fighters[3]->transform()->setPosition({-0.85f, 0.0f, 0});
         }},
        {"a fighter's empty name gets its text", [](NameField& f) {
             // The layout first meets this fighter with nothing to show; the text then arrives
             // without a new object or component to give it away.
             GameObject* e = f.fighter("", f.heroes, {-1.05f, 0.0f, 0});
             f.world.step();
             NameField::textOf(e)->setText("Eska");
         }},
        // The two stacked names swap lines when their fighters swap turns.
        {"fighters change their order", [](NameField& f) { f.fighters[1]->setSiblingIndex(0); }},
        {"an object is renamed to be a name", [](NameField& f) {
             // For one step the object does not count as a name. The rename back adds nothing to
             // the scene, yet the layout has to notice it.
             GameObject* e = f.fighter("Eska", f.heroes, {-1.05f, 0.0f, 0});
             e->findChild("Name")->setName("Label");
             f.world.step();
             e->findChild("Label")->setName("Name");
         }},
        {"a name gets its text after the walk", [](NameField& f) {
             // Built by hand because fighter() adds the text at once, while here the name has to
             // pass one step without a WorldText.
             GameObject* e = f.world.create("EskaFighter", f.heroes->transform());
             e->transform()->setPosition({-1.05f, 0.0f, 0});
             GameObject* name = GameObject::create("Name", e->transform());
             name->transform()->setLocalPosition({0, -0.3f, 0});
             f.fighters.push_back(e);
             f.world.step();
             auto* text = name->addComponent<WorldText>();
             text->setText("Eska");
             text->setFontSize(0.28f);
         }},
        {"a name's text is destroyed", [](NameField& f) { Engine::destroy(NameField::textOf(f.fighters[2])); }},
        {"the layout loses a container", [](NameField& f) { f.layout->containers.pop_back(); }},
        {"the camera moves to the left", [](NameField& f) { f.camera->transform()->setPosition({-2.5f, 0, -10}); }},
        {"a name is moved by something else",
         [](NameField& f) { NameField::nameOf(f.fighters[1])->setLocalPosition({3, 3, 0}); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        NameField field;
        // Three steps let the layout settle; the fourth, with nothing changed, must leave each
        // name in place before the case applies its change.
        field.world.steps(3);
        const std::vector<Vec3> before = field.places();
        field.world.step();
        expectSame(field.places(), before);
        c.apply(field);
        field.world.step();
        // Read before freshPlaces, which steps the world and lets another layout write the names.
        const std::vector<Vec3> after = field.places();
        // Without this check a change that had no effect would pass, since a running and a fresh
        // layout agree on an untouched scene too.
        EXPECT_EQ(after != before, c.moves) << "whether the change moves a name";
        expectSame(after, field.freshPlaces());
        // And it keeps them on the frames after.
        field.world.steps(2);
        expectSame(field.places(), after);
    }
}

} // namespace
} // namespace Keldo
