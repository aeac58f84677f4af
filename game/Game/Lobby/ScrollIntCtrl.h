#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ZorvFoundation/Ui/ScrollRectBase.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

// One item of a snapping carousel: where it is centred (normalize, a normalised scroll position)
// and how far one item spans (normalize_range).
template <typename T> struct ScrollData {
    float maxScale = 1.5f, minScale = 1.f;
    Engine::Ref<T> one;
    Engine::Ref<Engine::RectTransform> transform;
    int index = 0;
    float normalize = 0.f, normalize_range = 0.f;
    float scale = 0.f;  // the last distance factor, 0 centred .. 1 one item away or more
    float scalex = 0.f; // the last scale applied

    // The scale for the carousel at position p: maxScale centred, minScale from one item away on;
    // 0 without an item.
    float UpdateScale(float p) {
        Engine::RectTransform* rect = transform.get();
        if (!one.get() || !rect) return 0.f;
        const float t = normalize_range > 0.f ? std::clamp(std::fabs(normalize - p) / normalize_range, 0.f, 1.f) : 0.f;
        scale = t;
        scalex = maxScale - t * (maxScale - minScale);
        if (rect->localScale().x != scalex) rect->setLocalScale({scalex, scalex, scalex});
        return scalex;
    }
    void Refresh(int index_, T* item) {
        index = index_;
        one = Engine::Ref<T>(item);
        transform = Engine::Ref<Engine::RectTransform>(item ? dynamic_cast<Engine::RectTransform*>(item->transform()) : nullptr);
    }
    void Miss() {
        one = nullptr;
        transform = nullptr;
    }
    void SetFront() {
        if (Engine::RectTransform* rect = transform.get()) rect->setAsLastSibling();
    }
};

// A horizontal carousel of a fixed number of items made from one template of component T. The
// item nearest the centre is drawn largest and on top. After a drag ends the throw runs until
// its speed changes by less than 50 per frame; then the carousel snaps exactly onto the current
// item with a small bounce (0.2 s out, 0.2 s back) and reports it through OnScrollEnd. There is
// no wrap-around.
//
// The owner sets mScrollChild (under the content), the call-backs and the scale range, then
// calls Init once. The content is laid out from the left: position p in 0..1 puts the item
// centred at p under the carousel's centre.
template <typename T> class ScrollIntCtrl : public ScrollRectBase {
public:
    using ItemCall = std::function<void(int, T*)>;

    Engine::Ref<Engine::RectTransform> mScrollChild;
    float Speed = 3.f;
    ItemCall OnUpdateOne, OnUpdateSize, OnScrollEnd;
    std::function<void()> OnBeginDragEvent;
    float maxScale = 1.5f, minScale = 1.f;

    bool bInit = false;
    int itemCount = 40;
    float itemWidth = 0.f, allWidth = 0.f, offsetx = 0.f;
    float lastscrollpos = -1.f, lastspeed = 0.f;
    int mCurrentIndex = 0, mGotoIntIndex = 0;
    bool canUpdateUI = false;
    Engine::TweenHandle seq;
    std::vector<ScrollData<T>> mList;

    void SetScale(float min, float max) {
        minScale = min;
        maxScale = max;
    }

    void onCreate() override {
        ScrollRectBase::onCreate();
        if (Engine::RectTransform* own = dynamic_cast<Engine::RectTransform*>(transform())) offsetx = own->size().x / 2.f;
        BeginDrag = [this](Engine::PointerEventData&) {
            if (OnBeginDragEvent) OnBeginDragEvent();
            canUpdateUI = false;
        };
        Drag = [this](Engine::PointerEventData&) { UpdateSize(); };
        EndDrag = [this](Engine::PointerEventData&) {
            setVelocity(velocity() * Speed);
            canUpdateUI = true;
        };
    }

    void Init(const T* prefabItem, int maxCount) {
        if (bInit) return;
        bInit = true;
        const auto* templateRect = prefabItem ? dynamic_cast<const Engine::RectTransform*>(prefabItem->transform()) : nullptr;
        itemWidth = templateRect ? templateRect->size().x : 0.f;
        setHorizontalNormalizedPosition(0.f);
        mCurrentIndex = 0;
        setVelocity({0, 0});
        lastscrollpos = -1.f;
        lastspeed = 0.f;
        mList.clear();
        itemCount = maxCount;
        allWidth = itemWidth * float(maxCount - 1);
        if (Engine::RectTransform* c = content()) c->setSizeDelta({allWidth + 2.f * offsetx, c->sizeDelta().y});
        for (int i = 0; i < maxCount; ++i) {
            ScrollData<T> data;
            data.index = i;
            data.maxScale = maxScale;
            data.minScale = minScale;
            mList.push_back(data);
            T* item = nullptr;
            if (prefabItem && mScrollChild.get()) {
                Engine::GameObject* copy = Engine::GameObject::instantiate(*prefabItem->gameObject(), mScrollChild.get());
                copy->setActive(true);
                item = copy->template getComponent<T>();
            }
            UpdateOne(i, item);
            if (OnUpdateOne) OnUpdateOne(i, item);
        }
        UpdateSize();
        if (T* current = getItem(mCurrentIndex); current && OnScrollEnd) OnScrollEnd(mCurrentIndex, current);
    }

    void UpdateOne(int i, T* item) {
        ScrollData<T>& data = mList[size_t(i)];
        data.Refresh(i, item);
        if (Engine::RectTransform* rect = data.transform.get())
            rect->setAnchoredPosition({float(i) * itemWidth + offsetx, 0.f});
        if (itemCount > 1) {
            data.normalize = float(i) / float(itemCount - 1);
            data.normalize_range = allWidth > 0.f ? itemWidth / allWidth : 0.f;
        } else {
            data.normalize = 0.f;
            data.normalize_range = 0.f;
        }
    }

    void UpdateSize() {
        const float position = horizontalNormalizedPosition();
        if (lastscrollpos == position) return;
        lastscrollpos = std::clamp(position, 0.f, 1.f);
        float best = 0.f;
        for (auto& data : mList) {
            const float s = data.UpdateScale(lastscrollpos);
            if (s > best) {
                best = s;
                mCurrentIndex = data.index;
            }
        }
        if (mCurrentIndex >= 0 && mCurrentIndex < int(mList.size())) {
            mList[size_t(mCurrentIndex)].SetFront();
            if (OnUpdateSize) OnUpdateSize(mCurrentIndex, getItem(mCurrentIndex));
        }
    }

    void UpdateInfinity() {
        if (std::fabs(velocity().x - lastspeed) >= 50.f || mCurrentIndex < 0 || mCurrentIndex >= int(mList.size())) return;
        const float p0 = horizontalNormalizedPosition();
        stopMovement();
        setHorizontalNormalizedPosition(mList[size_t(mCurrentIndex)].normalize);
        const float p1 = horizontalNormalizedPosition();
        const float d = (p1 - p0) * allWidth;
        Engine::RectTransform* child = mScrollChild.get();
        if (child) child->setLocalPosition({d, 0.f, 0.f});
        canUpdateUI = false;
        if (child) {
            auto step = [this] { UpdateSize(); };
            seq = Engine::TweenSequence::create()
                      .append(Engine::Tween::localMoveX(child, d > 0.f ? -10.f : 10.f, 0.2f).onUpdate(step))
                      .append(Engine::Tween::localMoveX(child, 0.f, 0.2f).onUpdate(step))
                      .setLink(gameObject());
        }
        if (OnScrollEnd) OnScrollEnd(mCurrentIndex, getItem(mCurrentIndex));
    }

    void UpdateScroll() {
        UpdateSize();
        UpdateInfinity();
    }

    void UpdateScrollEndPos() override {
        ScrollRectBase::UpdateScrollEndPos();
        UpdateSize();
    }

    // The content's x is -(normalised position) x allWidth; both moves go through the position.
    void GotoInt(int index, bool playanimation) {
        if (index < 0 || index >= int(mList.size())) return;
        if (!playanimation) {
            setHorizontalNormalizedPosition(mList[size_t(index)].normalize);
            mCurrentIndex = index;
            UpdateSize();
            if (OnScrollEnd) OnScrollEnd(index, getItem(index));
            return;
        }
        mGotoIntIndex = index;
        const float startNormalize = mList[size_t(mCurrentIndex)].normalize;
        const float endNormalize = mList[size_t(index)].normalize;
        const float s = -startNormalize * allWidth;
        const float e = -endNormalize * allWidth;
        setHorizontalNormalizedPosition(startNormalize);
        gotoX_ = s;
        auto step = [this, s, e, startNormalize, endNormalize] {
            lastscrollpos = -1.f;
            const float fraction = e == s ? 1.f : std::fabs((gotoX_ - s) / (e - s));
            setHorizontalNormalizedPosition(startNormalize + (endNormalize - startNormalize) * fraction);
            UpdateSize();
        };
        auto done = [this] {
            mCurrentIndex = mGotoIntIndex;
            if (OnScrollEnd) OnScrollEnd(mCurrentIndex, getItem(mCurrentIndex));
        };
        Engine::Tween::floatTo([this] { return gotoX_; }, [this](float x) { gotoX_ = x; }, e, 0.5f)
            .setEase(Engine::Ease::OutQuad)
            .setLink(gameObject())
            .onUpdate(step)
            .onComplete(done);
    }

    void DeInit() { seq.kill(); }
    T* getItem(int index) const {
        return index >= 0 && index < int(mList.size()) ? mList[size_t(index)].one.get() : nullptr;
    }
    int getCurrentIndex() const { return mCurrentIndex; }

    void update(float dt) override {
        ScrollRectBase::update(dt);
        if (!canUpdateUI) return;
        UpdateSize();
        UpdateInfinity();
        lastspeed = velocity().x;
    }

    void remapReferences(const Engine::CloneMap& map) override {
        ScrollRectBase::remapReferences(map);
        mScrollChild = map.map(mScrollChild);
    }

protected:
    ScrollIntCtrl() = default;
    ScrollIntCtrl(const ScrollIntCtrl&) = default;

private:
    float gotoX_ = 0.f;
};

} // namespace Keldo
