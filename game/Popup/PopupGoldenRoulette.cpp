/*
 * Runs a three-reel betting game for run coins, with further spins offered for adverts. The result
 * is drawn before the bet, in setData() or onExtraSpinBought(), and given to the reels; onClick()
 * takes the stake and starts them, and giveReward() settles once they have stopped. pendingBet_
 * links these steps: it holds a paid stake that is not yet settled, and -1 otherwise. A close
 * during a spin settles the stake at once, and isClosing_ then turns the delayed steps into
 * no-ops.
 */
#include "Popup/PopupGoldenRoulette.h"

#include <utility>

#include "Helper/RewardOrigin.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/AdHelper.h"
#include "Popup/LvGoldenRoulette.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "engine/ui/RectMask.h"
#include "Popup/PopupAskMoreRoulette.h"

namespace Keldo {

using namespace Engine;

void PopupGoldenRoulette::setData(std::function<void()> action) {
    onClosedCallback_ = std::move(action);
    // The state of an earlier showing is cleared before the buttons are set, since refreshBets()
    // reads both countRemain_ and betAmounts_.
    isClosing_ = false;
    pendingBet_ = -1;
    countRemain_ = 1;
    showRemaining();
    betAmounts_.clear();
    for (size_t i = 0; i < listButtonText.size(); ++i) {
        // The stakes follow the button order: index 0 is 200, index 1 is 400 and index 2 is 600.
        // onClick() looks the stake up by the same index.
        const int bet = 200 * int(i + 1);
        betAmounts_.push_back(bet);
        RunPopupSupport::setButtonLabel(listButtonText[i].get(), "Bet " + std::to_string(bet) + " coins");
    }
    refreshBets();
    indexResult_ = getRandomResult();
    fillReels();
}

void PopupGoldenRoulette::showRemaining() {
    if (Text* t = textRemaining.get()) t->setText("Spins left: " + std::to_string(countRemain_));
}

void PopupGoldenRoulette::refreshBets() {
    const int coins = RunPopupSupport::coins();
    // With 500 coins and a spin left, the 200 and 400 bets are on and 600 is off; with no spin
    // left all are off.
    for (size_t i = 0; i < listButtonText.size() && i < betAmounts_.size(); ++i)
        if (Button* b = listButtonText[i].get()) b->setInteractable(countRemain_ > 0 && betAmounts_[i] < coins);
}

void PopupGoldenRoulette::fillReels() {
    // All reels get the same result index, so they agree on the symbol that giveReward() later
    // pays for.
    for (const auto& reel : listlvGoldenRoulette)
        if (LvGoldenRoulette* r = reel.get()) r->setData(this, indexResult_, kReelLength);
}

int PopupGoldenRoulette::getRandomResult() const {
    const int n = int(goldenRouletteSprites.size());
    // An empty sprite list gives index 0 instead of asking for a number from an empty range.
    return n > 0 ? Random::range(0, n) : 0;
}

void PopupGoldenRoulette::onClick(int index) {
    if (isClosing_ || countRemain_ <= 0 || index < 0 || index >= int(betAmounts_.size())) return;
    PlayerMain* player = RunPopupSupport::mainPlayer();
    const int bet = betAmounts_[size_t(index)];
    // The stake is taken before any state changes, so a refused payment leaves the spin count, the
    // buttons and the reels as they were.
    if (!player || !player->updateCoin(-float(bet), true)) return;
    pendingBet_ = bet;
    --countRemain_;
    showRemaining();
    for (const auto& reel : listlvGoldenRoulette)
        if (LvGoldenRoulette* r = reel.get()) r->playTween();
    // All bets go off for the whole spin; refreshBets() turns the affordable ones on again if an
    // extra spin is earned.
    for (const auto& b : listButtonText)
        if (Button* button = b.get()) button->setInteractable(false);
    duration_ = 0.f;
    // The last reel is bound with the longest spinDuration, so its duration stands for all of
    // them. Without reels the wait is just the half second added below.
    if (!listlvGoldenRoulette.empty())
        if (LvGoldenRoulette* last = listlvGoldenRoulette.back().get()) duration_ = last->getDuration();
    invoke([this, index] { giveReward(index); }, duration_ + 0.5f);
}

void PopupGoldenRoulette::giveReward(int index) {
    if (isClosing_ || pendingBet_ < 0) return;
    // Reading the stake also resets it to -1, so whichever comes first, this or the PreClose step,
    // is the only one to settle it.
    const int bet = std::exchange(pendingBet_, -1);
    (void)index;
    const int coins = payout(indexResult_, bet);
    if (coins == 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kLostText, kLostToastSeconds);
    } else {
        MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, RewardOrigin::of(transform()), {}, {});
    }
    // The delay leaves the toast or the coin effect on view before the offer covers it.
    invoke([this] { offerExtraSpin(); }, 1.5f);
}

void PopupGoldenRoulette::offerExtraSpin() {
    if (isClosing_ || adSpinsLeft_ <= 0) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    // Making the offer uses it up, whatever the player answers. This comes after the canvas check,
    // so a missing canvas costs nothing.
    --adSpinsLeft_;
    // Both answers arrive later, so they go through a Ref in case this popup is gone by then.
    // Accepting starts the advert, and only a paid one gives the spin; declining closes the
    // roulette.
    Ref<PopupGoldenRoulette> self(this);
    showPopupAskMoreRoulette(*canvas, 
        [self] {
            AdHelper::showRewardedVideoValidated(kAdItemId, [self] {
                if (PopupGoldenRoulette* p = self.get()) p->onExtraSpinBought();
            }, {});
        },
        [self] {
            if (PopupGoldenRoulette* p = self.get()) p->close();
        });
}

void PopupGoldenRoulette::onExtraSpinBought() {
    if (isClosing_) return;
    // Set to one rather than added to, and set before refreshBets(), which would otherwise keep
    // each bet off. A new result is drawn so that the spin does not repeat the last one by
    // default.
    countRemain_ = 1;
    showRemaining();
    refreshBets();
    indexResult_ = getRandomResult();
    fillReels();
}

void PopupGoldenRoulette::onPopupAction(PopupAction step) {
    if (step == PopupAction::PreClose) {
        // A spin already paid for settles now; only what follows it (the offer) is dropped.
        if (pendingBet_ >= 0) {
            const int coins = payout(indexResult_, std::exchange(pendingBet_, -1));
            if (coins > 0) MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, RewardOrigin::of(transform()), {}, {});
        }
        // Set after the settlement above; from here a delayed giveReward() or offerExtraSpin()
        // returns at once.
        isClosing_ = true;
    }
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(onClosedCallback_, nullptr)) run();
}

void PopupGoldenRoulette::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textRemaining = map.map(textRemaining);
    buttonClose = map.map(buttonClose);
    // The lists are mapped entry by entry, keeping their order, because bets and clicks are
    // matched by index.
    for (auto& r : listlvGoldenRoulette) r = map.map(r);
    for (auto& r : listButtonText) r = map.map(r);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

constexpr const char* kSymbolTemplate = "Ui/GoldenRouletteSymbol";

} // namespace

void registerPopupGoldenRouletteLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    // The symbol is a template of its own, which the reels name through prefabItem. Both sides use
    // kSymbolTemplate, so the path cannot drift apart.
    UiCatalogue::add(kSymbolTemplate, {.spec = [] {
                                           return Ui::image({.id = "symbol", .rect = UiRect::center({150, 150}),
                                                             .sprite = "coin", .raycastTarget = false});
                                       },
                                       .bind = [](UiBindings& ui) {
                                           auto* cell = ui.root().addComponent<ILvGoldenRoulette>();
                                           cell->image = Ref<Image>(&ui.get<Image>("symbol"));
                                       }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupGoldenRoulette>(), {.spec = [] {
        std::vector<UiNode> reels;
        // Reel offsets are -230, 0 and 230, which leaves 30 between windows 200 wide. Each strip
        // is a child of its reel, and the line comes after it in the children.
        for (int r = 0; r < 3; ++r)
            reels.push_back(Ui::image({.id = "reel" + std::to_string(r),
                                       .rect = UiRect::center({200, 480}, {(float(r) - 1.f) * 230.f, 0}),
                                       .color = Color::rgba8(18, 20, 30),
                                       .children = {Ui::panel({.id = "strip" + std::to_string(r), .rect = UiRect::center({160, 160})}),
                                                    Ui::image({.id = "line" + std::to_string(r), .rect = UiRect::center({200, 6}),
                                                               .color = Color::rgba8(255, 214, 64, 120), .raycastTarget = false})}}));
        std::vector<UiNode> body{
            label("textRemaining", "Spins left: 1", UiRect::at({0.5f, 1}, {0, -150}, {700, 60}), "heading"),
            Ui::image({.id = "reels", .rect = UiRect::center({760, 520}, {0, 160}), .color = Color::rgba8(90, 70, 20),
                       .children = std::move(reels)}),
            label("legend", "BOMB loses    COIN pays x2    GEM, STAR, BELL pay x3", UiRect::center({900, 60}, {0, -140}), "caption", 30),
            label("betTitle", "Place a bet", UiRect::center({700, 60}, {0, -240}), "body")};
        // These captions are the bare stakes 200, 400 and 600; setData() replaces them with its
        // own wording, so a new stake rule must be changed in both places.
        for (int i = 0; i < 3; ++i)
            body.push_back(button("bet" + std::to_string(i), std::to_string(200 * (i + 1)),
                                  UiRect::at({0.5f, 0}, {(float(i) - 1.f) * 290.f, 90}, {260, 130})));
        body.push_back(UiPieces::closeButton());
        return frame("Golden Roulette", {980, 1300}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupGoldenRoulette>();
        animate(ui);
        popup->textRemaining = Ref<Text>(&ui.get<Text>("textRemaining"));
        // The order matters: the drawn result is an index into this list, and payout() receives
        // that index, so moving a name changes which symbol goes with which pay.
        popup->goldenRouletteSprites = {"bomb", "coin", "gem", "star", "bell"};
        for (int r = 0; r < 3; ++r) {
            // The mask sits on the fixed reel window, 480 high, so symbols on the strip show only
            // inside it.
            ui.object("reel" + std::to_string(r)).addComponent<RectMask>();
            auto* reel = ui.object("reel" + std::to_string(r)).addComponent<LvGoldenRoulette>();
            reel->prefabItem = kSymbolTemplate;
            reel->strip = Ref<RectTransform>(dynamic_cast<RectTransform*>(ui.object("strip" + std::to_string(r)).transform()));
            // The reels get 2.0, 2.4 and 2.8 in turn. Keep the last one longest, because onClick()
            // times the reward by it.
            reel->spinDuration = 2.f + 0.4f * float(r);
            popup->listlvGoldenRoulette.emplace_back(reel);
        }
        for (int i = 0; i < 3; ++i) {
            popup->listButtonText.push_back(buttonRef(ui, "bet" + std::to_string(i)));
            clickIndex(ui, "bet" + std::to_string(i), popup, &PopupGoldenRoulette::onClick, i);
        }
        popup->buttonClose = buttonRef(ui, "close");
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupGoldenRoulette(CanvasGlobal& canvas, std::function<void()> action) {
    // A popup that could not be opened is returned as null, and the caller's action is then not
    // stored or run.
    auto* popup = canvas.open<PopupGoldenRoulette>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

} // namespace Keldo
