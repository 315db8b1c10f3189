/*
 * Follows each pointer by its id and turns its raw input into hover, press, click and drag events
 * on scene objects. One shared subscription hands input to the first running system, which finds
 * or makes the pointer's track, hit-tests the position, updates hovering and then handles the
 * action. A press picks its handlers from the object hit at that moment, and dragging and
 * releasing keep to those wherever the pointer goes. Cancelling uses the same release path, but
 * rules out the click first.
 */
#include "platform/canvas/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "base/Immortal.h"
#include "platform/canvas/CanvasSystem.h"

namespace Engine {
namespace {

using PointerEvents::FindHandler;
using PointerEvents::Send;
using Action = PointerInput::Action;

std::vector<EventSystem*>& RunningSystems() {
    static Base::Immortal<std::vector<EventSystem*>> systems;
    return *systems;
}

}  // namespace

Base::Ref<SceneObject> EventSystem::HitTest(Vector2 screenPoint) {
    const auto graphic = CanvasSystem::Get().HitTest(screenPoint);
    return graphic ? &graphic->Owner() : nullptr;
}

bool EventSystem::Tap(const SceneObject& object) {
    const auto rect = object.GetComponent<RectTransform>();
    Canvas::UpdateAll();
    const auto center = rect->ScreenBounds().Center();
    // Taken before the tap, whose handlers may move or remove what is there.
    const auto hit = HitTest(center);
    const bool isReached = !RunningSystems().empty() && hit && hit->Transform().IsWithin(rect->Transform());
    Pointer::Tap(center);
    return isReached;
}

void EventSystem::OnEnable() {
    // Being static, the delegate is the same at each enable, so `Contains` finds the earlier
    // subscription and input is not handled twice.
    static const Base::Delegate<void(const PointerInput&)> forward = [](const PointerInput& input) {
        if (!RunningSystems().empty()) Base::Share(*RunningSystems().front())->Handle(input);
    };
    if (!Pointer::Received().Contains(forward)) Pointer::Received().Add(forward);
    RunningSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(RunningSystems(), this);
    // The tracks are moved out first, because the handlers that `Cancel` reaches may lead back to
    // `mTracks`.
    for (const auto& [id, track] : std::exchange(mTracks, {})) Cancel(*track);
}

void EventSystem::Handle(const PointerInput& input) {
    auto& slot = mTracks[input.id];
    // A new track starts at the input's own position, so its first delta is zero.
    if (!slot) slot = std::make_shared<Track>(PointerEventData{.pointerId = input.id, .position = input.position});
    const auto track = slot;
    if (input.action != Action::Cancel) Follow(*track, input);

    // The mouse goes on hovering after its button is up and keeps its track. A lifted finger is
    // gone, so its track ends and what it hovered gets its exit.
    const bool isFingerLifted = input.action == Action::Up && input.id != PointerInput::Mouse;
    if (isFingerLifted || input.action == Action::Cancel) {
        mTracks.erase(input.id);
        Cancel(*track);
    }
}

void EventSystem::Follow(Track& track, const PointerInput& input) {
    auto& event = track.event;
    event.delta = input.position - std::exchange(event.position, input.position);
    event.hit = HitTest(input.position);
    Hover(track, event.hit);
    // A hover handler may have disabled this system, which has then cancelled the track already; a
    // press must not start on it again.
    if (!IsRunning()) return;

    if (input.action == Action::Down) Press(track);
    if (input.action == Action::Move) Drag(track);
    if (input.action == Action::Up) Release(track);
}

void EventSystem::Press(Track& track) {
    auto& event = track.event;
    event.isEligibleForClick = false;
    Release(track);  // Of a press whose end never arrived.
    if (!IsRunning()) return;

    event.pressedAt = event.position;
    event.isEligibleForClick = true;
    // All three are set before the press is sent, so if its handler disables this system, `Cancel`
    // finds and clears them all.
    track.clicked = FindHandler<IClickHandler>(event.hit);
    track.dragged = FindHandler<IDragHandler>(event.hit);
    track.pressed = FindHandler<IPressHandler>(event.hit);
    Send(track.pressed, &IPressHandler::HandlePress, event);
}

void EventSystem::Drag(Track& track) const {
    auto& event = track.event;
    if (!track.dragged || event.delta == Vector2(0)) return;
    if (!event.isDragging) {
        // Measured from the press and not from the last move, so slow movement adds up: at a
        // threshold of 10, steps of 4 pixels in one direction start the drag at the third, at 12.
        if (glm::distance(event.position, event.pressedAt) < mDragThreshold) return;
        event.isDragging = true;
        // A drag taken by another object costs the pressed one its click and releases it early. An
        // object that handles both itself keeps them.
        if (track.clicked != track.dragged) event.isEligibleForClick = false;
        if (track.pressed != track.dragged) {
            Send(std::exchange(track.pressed, nullptr), &IPressHandler::HandleRelease, event);
        }
        Send(track.dragged, &IDragHandler::HandleDragBegin, event);
    }
    Send(track.dragged, &IDragHandler::HandleDrag, event);
}

void EventSystem::Hover(Track& track, const Base::Ref<SceneObject>& hit) {
    std::vector<Base::Ref<SceneObject>> now;
    for (Base::Ref<Engine::Transform> node = hit ? &hit->Transform() : nullptr; node; node = node->Parent()) {
        now.emplace_back(node->Owner());
    }
    // The new chain is stored before events go out, so a nested call compares with it. Objects in
    // both chains hear nothing: moving from one child to its sibling sends an exit and an enter,
    // but none to the parent.
    const auto before = std::exchange(track.hovered, now);
    for (const auto& object : before) {
        if (std::ranges::count(now, object) == 0) Send(object, &IHoverHandler::HandleExit, track.event);
    }
    for (const auto& object : now) {
        if (std::ranges::count(before, object) == 0) Send(object, &IHoverHandler::HandleEnter, track.event);
    }
}

void EventSystem::Release(Track& track) {
    auto& event = track.event;
    // Emptied before anything is sent, so a handler that disables the system can not cause a
    // second release. `wasDragging` is kept because that nested release resets the flag while the
    // end of the drag is still to be sent.
    const auto clicked = std::exchange(track.clicked, nullptr);
    const auto dragged = std::exchange(track.dragged, nullptr);
    const bool wasDragging = event.isDragging;
    Send(std::exchange(track.pressed, nullptr), &IPressHandler::HandleRelease, event);
    // Eligibility is read after the release was sent, so a release handler that disables the
    // system also prevents the click.
    if (event.isEligibleForClick && clicked == FindHandler<IClickHandler>(event.hit)) {
        Send(clicked, &IClickHandler::HandleClick, event);
    }
    if (wasDragging) Send(dragged, &IDragHandler::HandleDragEnd, event);
    event.isDragging = event.isEligibleForClick = false;
}

void EventSystem::Cancel(Track& track) {
    track.event.isEligibleForClick = false;
    Release(track);
    Hover(track, nullptr);
}

}  // namespace Engine
