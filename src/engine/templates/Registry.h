#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "engine/templates/Fields.h"

namespace Engine {

/// What templates and copies know of one behaviour class.
struct BehaviourType {
    struct Field {
        std::function<void(Behaviour&, std::string_view text, const Binder&)> read;
        std::function<void(Behaviour& to, const Behaviour& from, const CopyMap&)> copy;
    };
    /// Makes the call for one binding, given the argument written in the template, if any.
    using Handler = std::function<decltype(Binding::call)(std::optional<std::string> argument, const Binder&)>;

    static BehaviourType& Register(std::string_view name, std::type_index type, std::type_index base);
    /// None for a class that was never registered.
    static const BehaviourType* Named(std::string_view name);
    static const BehaviourType* Of(std::type_index type);

    /// These look in the base classes too.
    const Field* FindField(std::string_view field) const;
    const Handler* FindHandler(std::string_view handler) const;
    bool Includes(const Behaviour& behaviour) const;
    /// The first behaviour of this class on the object, or none.
    Behaviour* FindOn(const Object& object) const;

    std::string name;
    std::type_index base;
    /// Empty for an abstract class.
    std::function<std::unique_ptr<Behaviour>()> create;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, Handler, std::less<>> handlers;
};

/// Fills in a `BehaviourType` from pointers to members; see `TEMPLATE_BEHAVIOUR`.
template <class T>
class Registrar {
public:
    Registrar(std::string_view name, std::type_index base) : type(BehaviourType::Register(name, typeid(T), base)) {
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = [] { return std::unique_ptr<Behaviour>(new T); };
        }
    }

    template <class Value, class Owner>
    requires(!std::is_function_v<Value>) void Add(const char* name, Value Owner::*field) {
        type.fields[name] = {[field](Behaviour& self, std::string_view text, const Binder& binder) {
                                 ReadField(static_cast<T&>(self).*field, text, binder);
                             },
                             [field](Behaviour& to, const Behaviour& from, const CopyMap& copies) {
                                 static_cast<T&>(to).*field = Remapped(static_cast<const T&>(from).*field, copies);
                             }};
    }

    template <class Result, class Owner>
    void Add(const char* name, Result (Owner::*method)()) {
        AddHandler(name, method);
    }
    template <class Result, class Owner>
    void Add(const char* name, Result (Owner::*method)() const) {
        AddHandler(name, method);
    }
    template <class Result, class Owner, class Argument>
    void Add(const char* name, Result (Owner::*method)(Argument)) {
        AddHandlerWith<std::decay_t<Argument>>(name, method);
    }
    template <class Result, class Owner, class Argument>
    void Add(const char* name, Result (Owner::*method)(Argument) const) {
        AddHandlerWith<std::decay_t<Argument>>(name, method);
    }

private:
    template <class Method>
    void AddHandler(const char* name, Method method) {
        type.handlers[name] = [method](const std::optional<std::string>& argument, const Binder&) {
            if (argument) {
                ThrowBadValue(*argument, "no argument");
            }
            return [method](Behaviour& self, const std::string&) { (static_cast<T&>(self).*method)(); };
        };
    }

    /// A path given as the argument starts at the handler's own object, so that it holds in a copy too.
    template <class Argument, class Method>
    void AddHandlerWith(const char* name, Method method) {
        type.handlers[name] = [method](std::optional<std::string> argument, const Binder& binder) {
            if (Argument checked{}; argument) {
                ReadField(checked, *argument, binder);
            }
            return [method, argument](Behaviour& self, const std::string& sent) {
                Argument value{};
                ReadField(value, argument.value_or(sent), Binder(self.object, self.object));
                (static_cast<T&>(self).*method)(value);
            };
        };
    }

    BehaviourType& type;
};

}  // namespace Engine

/// Makes a behaviour known to templates and to `Object::Copy`. Write it once, at global scope in the class's source
/// file: the class, its base, then the fields that templates set and the methods (of at most one argument) they bind.
#define TEMPLATE_BEHAVIOUR(Class, Base, ...)                              \
    template <>                                                           \
    struct Engine::TemplateAccess<Class> {                                \
        using Self = Class;                                               \
        static bool Register() {                                          \
            Engine::Registrar<Self> registrar(#Class, typeid(Base));      \
            __VA_OPT__(ENGINE_RESCAN_64(ENGINE_ADD_MEMBERS(__VA_ARGS__))) \
            return true;                                                  \
        }                                                                 \
        static inline const bool registered = Register();                 \
    }

// Applies `registrar.Add` to each name in turn; every rescan unrolls one more.
#define ENGINE_ADD_MEMBERS(member, ...)    \
    registrar.Add(#member, &Self::member); \
    __VA_OPT__(ENGINE_ADD_MORE ENGINE_PARENTHESES(__VA_ARGS__))
#define ENGINE_ADD_MORE() ENGINE_ADD_MEMBERS
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN_64(...) ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(__VA_ARGS__))))
#define ENGINE_RESCAN(...) __VA_ARGS__
