/*
 * Keeps the process-wide tables of behaviour classes, by C++ type and by plain name, which
 * templates and copies consult. An entry holds its own class's members and the type of its base,
 * so searches for fields, handlers and kinship climb from base to base.
 */
#include "engine/templates/Registry.h"

namespace Engine {
namespace {

struct Types {
    std::map<std::type_index, BehaviourType> byType;
    std::map<std::string, const BehaviourType*, std::less<>> byName;
};

// Made on first use, so it is ready for registrations that run during static initialisation,
// whichever source file comes first.
Types& AllTypes() {
    static Types types;
    return types;
}

// The nearest class wins: a member registered on a derived class hides its base's of the same
// name.
template <class Table>
const typename Table::mapped_type* FindMember(const BehaviourType* type, Table BehaviourType::*table,
                                              std::string_view name) {
    for (; type; type = BehaviourType::Of(type->base)) {
        if (const auto found = (type->*table).find(name); found != (type->*table).end()) {
            return &found->second;
        }
    }
    return nullptr;
}

}  // namespace

BehaviourType& BehaviourType::Register(std::string_view name, std::type_index type, std::type_index base) {
    // "Engine::Behaviour" becomes "Behaviour"; without a colon, `npos` + 1 is 0 and the whole name
    // stays.
    const std::string plainName(name.substr(name.rfind(':') + 1));
    BehaviourType& entry = AllTypes().byType.emplace(type, BehaviourType{plainName, base}).first->second;
    AllTypes().byName[plainName] = &entry;
    return entry;
}

const BehaviourType* BehaviourType::Named(std::string_view name) {
    const auto found = AllTypes().byName.find(name);
    return found == AllTypes().byName.end() ? nullptr : found->second;
}

const BehaviourType* BehaviourType::Of(std::type_index type) {
    const auto found = AllTypes().byType.find(type);
    return found == AllTypes().byType.end() ? nullptr : &found->second;
}

const BehaviourType::Field* BehaviourType::FindField(std::string_view field) const {
    return FindMember(this, &BehaviourType::fields, field);
}

const BehaviourType::Handler* BehaviourType::FindHandler(std::string_view handler) const {
    return FindMember(this, &BehaviourType::handlers, handler);
}

bool BehaviourType::Includes(const Behaviour& behaviour) const {
    const BehaviourType* type = Of(typeid(behaviour));
    while (type && type != this) {
        type = Of(type->base);
    }
    // If the climb ran out, `type` is null and can't equal `this`.
    return type == this;
}

Behaviour* BehaviourType::FindOn(const Object& object) const {
    for (const auto& behaviour : object.OwnedBehaviours()) {
        if (Includes(*behaviour)) {
            return behaviour.get();
        }
    }
    return nullptr;
}

}  // namespace Engine

// `void` is never registered, so the climb through the bases ends here.
TEMPLATE_BEHAVIOUR(Engine::Behaviour, void, SetActive, SetEnabled);
