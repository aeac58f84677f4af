/*
 * Builds the lobby scene and registers it, along with the UI templates it uses. One canvas holds
 * five pages side by side in a horizontal scroll view, with the tab bar below and the top bar and
 * a touch blocker over them. The spec functions describe the objects first; the bind functions
 * then find them by id, add components and fill in LobbyMainPanel, which is switched on last.
 * Pages, tabs and their notifications are matched by index, and the page key from kPageLooks ties
 * their ids together. The pages share one UiBindings, so an id has to be unique across the whole
 * canvas.
 */
#include "Templates/LobbyScene.h"

#include <array>
#include <string>

#include "Game/Lobby/IslandWaterTiling.h"
#include "Game/Lobby/ButtonPlay.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Game/Lobby/LobbyPageScrollbarItem.h"
#include "Game/Lobby/LobbyPageView.h"
#include "Game/Lobby/UiLobbyListStage.h"
#include "Helper/LuckySpinPrize.h"
#include "Helper/StageProgress.h"
#include "Meta/MetaShowMythicSaleOnFail.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/ShowingRatingMeta.h"
#include "Meta/StartupPopupQueuingMeta.h"
#include "Templates/Lobby/PageHeroLook.h"
#include "Templates/Lobby/PageRelicLook.h"
#include "Templates/Lobby/LobbyFrame.h"
#include "Templates/Lobby/ResearchPage.h"
#include "Templates/ShopTemplates.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Ui/NotificationNode.h"
#include "ZorvFoundation/Ui/ScrollRectBase.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/MusicPlayer.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {

using namespace Engine;

namespace {
// Used both for the bar's own height and to shorten the scroll area above it, so the two can't
// drift apart.
constexpr float kBarHeight = 200.f;
constexpr int kPages = 5;

// The key is the stem of a page's ids: "Hero" gives PageHero, tabHero, dotHero and so on. A new
// key must not clash with ids inside a page; "Talent", for instance, would repeat the research
// page's tabTalent. The note appears just on a page that has no content function of its own.
struct PageLook {
    const char* key;
    const char* title;
    const char* icon;
    const char* note;
};
// In page-index order (LobbyMainPanel's constants).
constexpr std::array<PageLook, kPages> kPageLooks{{
    {"Shop", "Shop", "shop icon", "Packages, chests and offers"},
    {"Hero", "Heroes", "hero icon", "Your heroes and their formation"},
    {"World", "World", "world map icon", ""},
    {"Relic", "Relics", "relic icon", "Relics found on your runs"},
    {"Research", "Research", "research icon", "Abilities to research"},
}};

const Color kPanel = Color::rgba8(34, 38, 52, 230);

// The card leaves one feature column free on either side for the buttons pageNode adds next to it.
// The stage name, island and battle pass values are placeholders that UiLobbyListStage gets
// references to in bindWorldPage. The stamina caption is fixed text and is not bound to anything
// there. The island container is 40 narrower and 100 lower than the 720 by 640 icon, so it
// measures 680 by 540, which leaves room for the hint below it.
UiNode worldPageContent() {
    return Ui::panel(
        {.id = "stageCard",
         .rect = UiRect::fill(),
         .children = {
             Ui::image({.id = "stageCardFrame",
                        .rect = UiRect::center({LobbyMainPanel::DESIGN_WIDTH - 2 * kFeatureColumnWidth, 980}, {0, 160}),
                        .color = kPanel,
                        .children = {Ui::text({.id = "textNameStage", .rect = UiRect::top(120, 30), .text = "", .style = "heading", .fontSize = 60.f}),
                                     Ui::button({.id = "stageIcon",
                                                 .rect = UiRect::center({720, 640}, {0, 30}),
                                                 .skin = "plain",
                                                 .children = {Ui::panel({.id = "islandContainer", .rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {-40, -100}}}),
                                                              Ui::text({.id = "stageIconHint",
                                                                        .rect = UiRect::bottom(50, 6),
                                                                        .text = "Tap to see every stage",
                                                                        .style = "caption"})}}),
                                     Ui::text({.id = "battlePassLabel",
                                               .rect = UiRect::at({0, 0}, {30, 70}, {220, 70}),
                                               .text = "Battle pass",
                                               .style = "bodyLeft"}),
                                     Ui::image({.id = "battlePassBadge",
                                                .rect = UiRect::at({0, 0}, {260, 65}, {80, 80}),
                                                .color = Color::rgba8(150, 80, 200),
                                                .raycastTarget = false,
                                                .children = {Ui::text({.id = "textLevelBattlePass", .rect = UiRect::fill(), .text = "0", .style = "button"})}}),
                                     Ui::slider({.id = "progressBarBattlePass",
                                                 .rect = UiRect::at({0, 0}, {360, 85}, {390, 36}),
                                                 .handle = false,
                                                 .interactable = false})}}),
             Ui::button({.id = "buttonPlay",
                         .rect = UiRect::at({0.5f, 0}, {0, 150}, {620, 190}),
                         .label = "Play",
                         .skin = "primary",
                         .fontSize = 64.f}),
             Ui::text({.id = "playCost", .rect = UiRect::at({0.5f, 0}, {0, 90}, {620, 50}), .text = "5 stamina", .style = "caption"}),
         }});
}

// Builds one page with its title, content and notification dot. The page is anchored to the
// content's left edge and shifted by its index times the design width, so page 0 starts at 0 and
// page 2 two widths to the right. That keeps the visual order the same as the index order used by
// the panel's lists.
UiNode pageNode(int index) {
    const PageLook& look = kPageLooks[size_t(index)];
    const std::string key = look.key;
    std::vector<UiNode> children;
    // The world page's card names its stage; the others keep their title under the top bar.
    if (index != LobbyMainPanel::PAGE_WORLD_INDEX)
        children.push_back(Ui::text({.id = "title" + key, .rect = UiRect::top(100, 215), .text = look.title, .style = "title", .fontSize = 64.f}));
    // Pages are told apart by LobbyMainPanel's constants, not by key, so the order of kPageLooks
    // must agree with those constants or a page would get another one's content. The last branch
    // is for a page without a content function, and shows its note.
    if (index == LobbyMainPanel::PAGE_WORLD_INDEX) {
        children.push_back(worldPageContent());
        children.push_back(lobbyFeatureButtonsSpec());
    }
    else if (index == LobbyMainPanel::PAGE_HERO_INDEX)
        children.push_back(heroPageContent());
    else if (index == LobbyMainPanel::PAGE_RELIC_INDEX)
        children.push_back(relicPageContent());
    else if (index == LobbyMainPanel::PAGE_RESEARCH_INDEX)
        children.push_back(researchPageContent());
    else
        children.push_back(Ui::text({.id = "note" + key, .rect = UiRect::center({900, 200}), .text = look.note, .style = "body"}));
    // Added last so that it draws over the page's content. It starts hidden and is handed to the
    // page's NotificationNode as its alarm icon.
    children.push_back(Ui::image({.id = "dot" + key, .rect = UiRect::at({1, 1}, {-40, -80}, {40, 40}), .active = false, .color = Color::rgba8(230, 40, 40), .sprite = "dot", .raycastTarget = false}));
    // Placed side by side from the content's left edge by the scene function.
    return Ui::panel({.id = "Page" + key,
                      .rect = {{0, 0}, {0, 1}, {0, 0.5f}, {float(index) * LobbyMainPanel::DESIGN_WIDTH, 0}, {LobbyMainPanel::DESIGN_WIDTH, 0}},
                      .children = std::move(children)});
}

// The button is transparent, so what shows is its icon and label, plus the highlight and the lock,
// which both start hidden. The children other than the label are explicitly kept out of raycasts.
UiNode tabNode(int index) {
    const PageLook& look = kPageLooks[size_t(index)];
    const std::string key = look.key;
    return Ui::button({.id = "tab" + key,
                       .rect = UiRect::center({216, 180}),
                       .skin = "plain",
                       .tint = Color{1, 1, 1, 0},
                       .children = {Ui::image({.id = "tabFx" + key, .rect = UiRect::fill(6), .active = false, .color = Color::rgba8(255, 214, 64, 70), .raycastTarget = false}),
                                    Ui::image({.id = "tabIcon" + key, .rect = UiRect::center({96, 96}, {0, 22}), .sprite = look.icon, .raycastTarget = false}),
                                    Ui::text({.id = "tabLabel" + key, .rect = UiRect::bottom(50, 8), .text = look.title, .style = "caption", .fontSize = 30.f}),
                                    Ui::image({.id = "tabLock" + key, .rect = UiRect::at({1, 1}, {-14, -14}, {44, 44}), .active = false, .sprite = "lock icon", .raycastTarget = false})}});
}

// Children listed later draw on top, so the order here matters: background, then the panel with
// its pages and bars, then the blocker over everything. The blocker is transparent but keeps its
// raycasts, which is how it can swallow touches once it is switched on.
UiNode lobbyCanvasSpec() {
    std::vector<UiNode> pages;
    std::vector<UiNode> tabs;
    // One loop makes both, so page i and tab i come from the same kPageLooks entry.
    for (int i = 0; i < kPages; ++i) {
        pages.push_back(pageNode(i));
        tabs.push_back(tabNode(i));
    }
    // Put at the front so that the marker draws behind the tabs, although it is built after them.
    // It sits among the tabs in the bar, so a tab's child index is one more than its page index.
    tabs.insert(tabs.begin(), Ui::image({.id = "scrollBarHand", .rect = UiRect::center({216, 12}, {0, -84}), .color = Color::rgba8(255, 214, 64), .raycastTarget = false}));
    // The scroll area stretches over the panel, is made 200 shorter and is moved up by 100. Its
    // bottom edge therefore rests on the tab bar's top, while its top edge stays at the panel's
    // top. Its image is fully transparent and gives drags on empty parts of a page something to
    // hit.
    return Ui::canvas(
        {.id = "CanvasLocal",
         .children = {Ui::image({.id = "background", .rect = UiRect::fill(), .color = Color::rgba8(36, 52, 70)}),
                      Ui::panel({.id = "LobbyMainPanel",
                                 .rect = UiRect::fill(),
                                 .group = UiGroup{},
                                 .children = {Ui::image({.id = "pageScroll",
                                                         .rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, kBarHeight / 2}, {0, -kBarHeight}},
                                                         .color = Color{0, 0, 0, 0},
                                                         .children = {Ui::panel({.id = "Viewport",
                                                                                 .rect = UiRect::fill(),
                                                                                 .children = {Ui::panel({.id = "Content",
                                                                                                         .rect = {{0, 0}, {1, 1}, {0, 0.5f}, {}, {0, 0}},
                                                                                                         .children = std::move(pages)})}})}}),
                                              Ui::panel({.id = "cellMatch", .rect = UiRect::center({LobbyMainPanel::DESIGN_WIDTH, 10}), .active = false}),
                                              Ui::image({.id = "bottomBar",
                                                         .rect = UiRect::bottom(kBarHeight),
                                                         .color = Color::rgba8(22, 26, 36),
                                                         .children = std::move(tabs)}),
                                              lobbyTopBarSpec()}}),
                      // Catches the scene's touches while a popup is open; off otherwise.
                      Ui::image({.id = "raycastBlocker", .rect = UiRect::fill(), .active = false, .color = Color{0, 0, 0, 0}})}});
}

// Makes a looping track on a root object of its own, outside the canvas, so hiding a page or the
// panel doesn't switch off its audio source. The player is set to manual, which leaves starting it
// to whoever holds the returned pointer.
MusicPlayer* addMusic(Scene& scene, const char* name, const char* clip) {
    GameObject* object = scene.createRoot(name);
    auto* source = object->addComponent<AudioSource>();
    source->setLoop(true);
    auto* music = object->addComponent<MusicPlayer>();
    music->playManually = true;
    music->audioSource = Ref<AudioSource>(source);
    music->soundBuilder = std::make_shared<SoundBuilder>();
    music->soundBuilder->clip = AudioClip::load(clip);
    // Looping is set on the source and on the builder alike, so the two settings agree.
    music->soundBuilder->loop = true;
    return music;
}

// Puts the page's component on the object "Page" + key and returns it as the common base, so TPage
// has to derive from LobbyPageView. This has to run before a binder that looks the component up,
// as bindResearchPage does.
template <typename TPage> LobbyPageView* addPage(UiBindings& ui, const std::string& key) {
    return ui.object("Page" + key).addComponent<TPage>();
}

// Two components share the play button: UiLobbyListStage holds a reference to it, while ButtonPlay
// on the button's own object handles the press. The PageWorld component isn't added here; addPage
// has done that by the time this runs.
void bindWorldPage(UiBindings& ui) {
    auto* card = ui.object("stageCard").addComponent<UiLobbyListStage>();
    card->textNameStage = &ui.get<Text>("textNameStage");
    card->islandContainer = ui.object("islandContainer").transform();
    card->buttonPlay = &ui.get<Button>("buttonPlay");
    card->textLevelBattlePass = &ui.get<Text>("textLevelBattlePass");
    card->progressBarBattlePass = &ui.get<Slider>("progressBarBattlePass");
    // The bar just shows progress and can't be dragged, so it needs no visual response to
    // selection or to being disabled.
    ui.get<Slider>("progressBarBattlePass").setTransition(Selectable::Transition::None);
    ui.onClick("stageIcon", card, &UiLobbyListStage::onClickStageIcon);
    auto* play = ui.object("buttonPlay").addComponent<ButtonPlay>();
    ui.onClick("buttonPlay", play, &ButtonPlay::onClick);
}

// Fills LobbyMainPanel from the built canvas. The order is what matters: the scroll view first,
// then the panel on its inactive object, then the page components, then the page binders that may
// look those up, then the music, and last the switch that turns the panel on.
void bindLobbyPanel(Scene& scene, UiBindings& ui) {
    GameObject& panelObject = ui.object("LobbyMainPanel");
    // The scroll view is this game's paged one: made here on the built frame.
    GameObject& scrollObject = ui.object("pageScroll");
    // The pages lie side by side, so without this mask the neighbours would show outside the
    // viewport.
    ui.object("Viewport").addComponent<RectMask>();
    auto* scroll = scrollObject.addComponent<ScrollRectBase>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // With no inertia, a released drag doesn't coast on past the page it reached. The clamp on the
    // next line stops the first and last pages from being pulled beyond their edges.
    scroll->inertia = false;
    scroll->movementType = ScrollView::MovementType::Clamped;
    scroll->setViewport(static_cast<RectTransform*>(ui.object("Viewport").transform()));
    scroll->setContent(static_cast<RectTransform*>(ui.object("Content").transform()));

    // The panel reads its references when it is created: the object is built inactive, filled,
    // then switched on.
    panelObject.setActive(false);
    auto* panel = panelObject.addComponent<LobbyMainPanel>();
    panel->scrollView = scroll;
    // An inactive strip exactly one design width wide, given to the panel as a reference rect; it
    // draws nothing.
    panel->cellMatch = static_cast<RectTransform*>(ui.object("cellMatch").transform());
    panel->scrollBarHand = static_cast<RectTransform*>(ui.object("scrollBarHand").transform());
    // This CanvasGroup comes from the `.group` entry in the panel's spec, so that entry has to
    // stay for the lookup to work.
    panel->canvasGroup = &ui.get<CanvasGroup>("LobbyMainPanel");
    // The order must match kPageLooks, because the loop below pairs pages[i] with key i. The keys
    // written out here must also equal the ones in that table, or the lookup would ask for an
    // object that was not built.
    std::array<LobbyPageView*, kPages> pages{addPage<PageShop>(ui, "Shop"), addPage<PageHero>(ui, "Hero"),
                                             addPage<PageWorld>(ui, "World"), addPage<PageRelic>(ui, "Relic"),
                                             addPage<PageResearch>(ui, "Research")};
    // Each turn adds one entry to three lists, so index i means the same page in pageViews,
    // pageNotifications and scrollBarItems. Skipping an entry for one page would shift the later
    // ones out of step.
    for (int i = 0; i < kPages; ++i) {
        const std::string key = kPageLooks[size_t(i)].key;
        panel->pageViews.emplace_back(pages[size_t(i)]);
        auto* node = ui.object("Page" + key).addComponent<NotificationNode>();
        node->iconAlarm = &ui.object("dot" + key);
        panel->pageNotifications.emplace_back(node);
        auto* item = ui.object("tab" + key).addComponent<LobbyPageScrollbarItem>();
        item->buttonClick = &ui.get<Button>("tab" + key);
        // The spec doesn't describe an Animator, so the tab gets one here.
        item->animator = ui.object("tab" + key).addComponent<Animator>();
        item->fx = &ui.object("tabFx" + key);
        item->iconLocked = &ui.object("tabLock" + key);
        // Points at the icon's transform, not the tab's, so scaling through it leaves the label
        // and the touch area at their size.
        item->scaler = ui.object("tabIcon" + key).transform();
        item->textPageLabel = &ui.get<Text>("tabLabel" + key);
        item->focusLabelColor = Color::rgba8(255, 214, 64);
        panel->scrollBarItems.emplace_back(item);
    }
    // These run after the page components exist and while the panel is still off. bindResearchPage
    // depends on the first: it looks up PageResearch and leaves out the page's links if it isn't
    // there.
    bindWorldPage(ui);
    bindHeroPage(ui);
    bindRelicPage(ui);
    bindLobbyFrame(ui);
    bindResearchPage(ui);
    panel->bgmRelic = addMusic(scene, "BgmRelic", "bgm_relic");
    panel->bgmBattle = addMusic(scene, "BgmBattle", "bgm_battle");
    panel->bgmResearch = addMusic(scene, "BgmResearch", "bgm_research");
    // A new reference for the panel has to be set above this line; after it, the panel may already
    // have read the field as empty.
    panelObject.setActive(true);
}

// Runs whenever the scene is built. Pending prizes and the resource holder come first because the
// UI reads them, then the canvas is built and bound, then the shop offers are added to the
// finished page, and the popup queue comes last.
void buildLobbyScene(Scene& scene) {
    LuckySpinPrize::creditPending(); // a spin quit before its wheel stopped, before the counters read
    scene.createRoot("LobbyResourceHolder")->addComponent<LobbyResourceHolder>(); // before the cells that read it
    GameObject* canvas = scene.addRoot(buildUi(lobbyCanvasSpec()));
    // All the binders get this one object, so each of them can reach any id on the canvas.
    UiBindings ui(*canvas, "CanvasLocal");
    auto* local = canvas->addComponent<CanvasLocal>();
    // Gives the canvas the hidden full-screen image it uses to stop touches.
    local->raycastBlocker = &ui.object("raycastBlocker");
    bindLobbyPanel(scene, ui);
    // The offers belong to the shop page, not over the world page's Play.
    addShopOffers(ui.object("PageShop"));
    // The queue has a root object of its own, so it doesn't depend on which page or panel is
    // active.
    GameObject* queue = scene.createRoot("PopupQueueMeta");
    // Added before its feeders, so the queue is already there when the first of them is created.
    queue->addComponent<PopupQueueMeta>();
    // Feeders in the order their popups come when several are due at once.
    queue->addComponent<StartupPopupQueuingMeta>();
    queue->addComponent<ShowingRatingMeta>();
    queue->addComponent<MetaShowMythicSaleOnFail>();
}

// Adds one catalogue entry per playable stage, counting from 1 up to and including the last. The
// entry's name is the path AssetLoader gives for that stage, so code asking for the island by that
// path gets this one. Nothing is built yet: the spec and bind functions are kept and run later,
// which is why they capture the stage by value.
void registerIslands() {
    for (int stage = 1; stage <= StageProgress::kPlayableStageCount; ++stage) {
        UiCatalogue::add(AssetLoader::pathPrefabMapIslandGraphic(stage),
                         {.spec = [stage] {
                              // The stage number goes into the ids and into the sprite name: stage
                              // 3 gives IslandWater3 and Island3 with the sprite "island 3". The
                              // water sprite is the same for every stage.
                              const std::string n = std::to_string(stage);
                              // The island stands in its scrolling water.
                              return Ui::image({.id = "IslandWater" + n,
                                                .rect = UiRect::fill(),
                                                .sprite = "island water",
                                                .raycastTarget = false,
                                                .children = {Ui::image({.id = "Island" + n,
                                                                        .rect = UiRect::fill(),
                                                                        .sprite = "island " + n,
                                                                        .raycastTarget = false})}});
                          },
                          .bind = [stage](UiBindings& ui) {
                              // The root here is the water image itself, since the spec's
                              // outermost node is IslandWater. The tiling component is given that
                              // image, so the island on top of it is not what it works on.
                              auto* water = ui.root().addComponent<IslandWaterTiling>();
                              water->meshRenderer = Ref<Image>(&ui.get<Image>("IslandWater" + std::to_string(stage)));
                          }});
    }
}
} // namespace

void registerLobbyScene() {
    // The catalogue takes each name once per process; the scene is registered again each time,
    // so a stand-in a test registered under its name never outlives it.
    static bool registered = false;
    // The first call registers the islands and the hero and relic templates; a second call skips
    // all three and goes straight to the scene.
    if (!registered) {
        registered = true;
        registerIslands();
        registerHeroPageTemplates();
        registerRelicPageTemplates();
    }
    // Passes the builder without calling it, so the templates above are in the catalogue before
    // the lobby is built through this registration.
    SceneManager::registerScene(SceneSwitcher::kSceneLobby, buildLobbyScene);
}

} // namespace Keldo
