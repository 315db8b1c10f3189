#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "base/Any.h"
#include "base/Delegate.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Event {

/// What an event carries. It belongs to the event module from `Publish` on, and goes back to the pool after dispatch.
class IEventArgs : public IReference {
public:
    virtual int Id() const = 0;

    /// The arguments as the class that was subscribed to. Throws `Base::CastError` for another.
    template <class T>
    T& As() {
        if (&typeid(*this) == &typeid(T)) return static_cast<T&>(*this);
        if (auto* typed = dynamic_cast<T*>(this)) return *typed;
        throw Base::CastError(Base::Format("Can not cast '{0}' to '{1}'.", GetType(), Base::TypeOf<T>()));
    }
};

using EventHandler = Base::Delegate<void(const Base::Any& sender, IEventArgs& e)>;

/// Gives an event class its id, its pooled `Create` and its `Clear`. `Fields` names what `Create` takes, in order, and
/// `ClearedFields` what `Clear` resets, which is all of `Fields` unless the class names fewer:
///
///     struct ScoreChanged : EventArgs<ScoreChanged> {
///         int Seat = 0;
///         std::string Reason;
///         auto Fields() { return std::tie(Seat, Reason); }
///         auto ClearedFields() { return std::tie(Reason); }  // The seat stays until the next Create.
///     };
///     events->Publish(this, ScoreChanged::Create(2, "riichi"));
template <class Self>
class EventArgs : public IEventArgs {
public:
    /// Distinct for each class and fixed for this run; never to be stored or sent.
    static int EventId() {
        static const int id = Base::TypeOf<Self>().Id();
        return id;
    }
    int Id() const final { return EventId(); }

    template <class... Values>
    static std::shared_ptr<Self> Create(Values&&... values) {
        auto e = ReferencePool::Acquire<Self>();
        static_assert(sizeof...(Values) == std::tuple_size_v<decltype(e->Fields())>,
                      "Create takes one value for each member that the event's Fields() names.");
        e->Fields() = std::forward_as_tuple(std::forward<Values>(values)...);
        return e;
    }

    void Clear() override {
        std::apply([](auto&... fields) { (Reset(fields), ...); }, static_cast<Self*>(this)->ClearedFields());
    }

    std::tuple<> Fields() { return {}; }
    auto ClearedFields() { return static_cast<Self*>(this)->Fields(); }

private:
    static void Reset(std::string& field) { field.clear(); }  // Keeps its memory for the next use.
    template <class Field>
    static void Reset(Field& field) {
        field = Field();
    }
};

}  // namespace Framework::Event
