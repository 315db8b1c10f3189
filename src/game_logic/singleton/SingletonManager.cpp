#include "game_logic/singleton/SingletonManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/Errors.h"
#include "base/Immortal.h"
#include "base/Text.h"
#include "base/Type.h"
#include "framework/log/Log.h"

namespace {

using List = std::vector<std::shared_ptr<ISingleton>>;

// Singletons that create each other while they are cleared would go on for ever without it.
constexpr int MostRevivals = 8;

List& TheList() {
    static Base::Immortal<List> list;
    return *list;
}

// Before the entry of equal priority that a binary search meets, so equal ones are in no order of arrival.
int PlaceOf(const ISingleton& obj) {
    const auto& list = TheList();
    int low = 0;
    for (int high = static_cast<int>(list.size()) - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        const int order = PriorityComparer().Compare(*list[middle], obj);
        if (order == 0) return middle;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

class Installed final : public Quorvel::ISingletonManager {
    void AddSingleton(std::shared_ptr<ISingleton> obj) override { SingletonManager::AddSingleton(std::move(obj)); }
    void RemoveSingleton(const std::shared_ptr<ISingleton>& obj) override { SingletonManager::RemoveSingleton(obj); }
    void ClearAllSingleton() override { SingletonManager::ClearAllSingleton(); }
    int GetPriority(std::string_view name) const override { return SingletonManager::GetPriority(name); }
};

}  // namespace

void SingletonManager::Init() {
    if (!Quorvel::Core::SingletonManager()) Quorvel::Core::SetSingletonManager(std::make_shared<Installed>());
}

void SingletonManager::AddSingleton(std::shared_ptr<ISingleton> obj) {
    if (!obj) throw Base::NullError("The singleton is null.");
    const int place = PlaceOf(*obj);
    TheList().insert(TheList().begin() + place, std::move(obj));
}

void SingletonManager::RemoveSingleton(const std::shared_ptr<ISingleton>& obj) {
    auto& list = TheList();
    const auto found = std::ranges::find(list, obj);
    if (found == list.end()) return;
    const auto removed = std::move(*found);  // Its destructor may use the list.
    list.erase(found);
}

void SingletonManager::ClearAllSingleton() {
    auto& list = TheList();
    const auto present = list;
    List cleared;
    std::map<int, int> revivals;  // By the id of the class.
    const auto isDue = [&](const std::shared_ptr<ISingleton>& obj) {
        if (std::ranges::count(cleared, obj) > 0) return false;
        return std::ranges::count(present, obj) > 0 || ++revivals[obj->GetType().Id()] <= MostRevivals;
    };
    // Searched afresh each time, because a ClearSelf may remove or create any other singleton.
    for (auto next = list.rbegin(); (next = std::find_if(list.rbegin(), list.rend(), isDue)) != list.rend();) {
        const auto obj = cleared.emplace_back(*next);
        Framework::Log::Debug("Clear AllSingleton {0}   {1}", list.rend() - next - 1, *obj);
        obj->ClearSelf();
    }
    if (!list.empty()) Framework::Log::Debug("ClearAllSingleton  ==>>  {0}", list.size());
    const auto leftOver = std::exchange(list, {});
}

int SingletonManager::GetPriority(std::string_view priorityName) {
    if (const auto member = Base::ParseEnum<Priority>(priorityName)) return static_cast<int>(*member);
    return Base::ParseNumber<int>(priorityName).value_or(-1);
}
