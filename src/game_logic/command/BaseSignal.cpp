/*
 * Keeps a signal's untyped listeners in a lasting list and a once-only list, which Dispatch calls
 * in that order.
 */
#include "game_logic/command/BaseSignal.h"

#include <stdexcept>

namespace GameLogic {
namespace {

void AddUnique(Base::LockedMulticast<IBaseSignal::BaseSignature>& list, IBaseSignal::BaseCallback callback) {
    if (!callback) throw std::invalid_argument("The callback is empty.");
    // Each list is checked by itself, so a callback added to both runs twice in the next dispatch.
    if (!list.Snapshot().Contains(callback)) list.Add(std::move(callback));
}

}  // namespace

void BaseSignal::Dispatch(const std::optional<Arguments>& args) {
    Notify(mBaseListener, mOnceBaseListener, *this, args);
}

void BaseSignal::AddListener(BaseCallback callback) {
    AddUnique(mBaseListener, std::move(callback));
}

void BaseSignal::AddOnce(BaseCallback callback) {
    AddUnique(mOnceBaseListener, std::move(callback));
}

void BaseSignal::RemoveListener(const BaseCallback& callback) {
    mBaseListener.Remove(callback);
}

}  // namespace GameLogic
