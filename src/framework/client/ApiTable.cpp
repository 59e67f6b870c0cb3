/*
 * Looks up receivers and operations by name and turns a missing or repeated name, or a wrong
 * argument count, into an Error. Get hands back the untyped pointer that Add stored, so both must
 * use the same interface type, as the header's templates do.
 */
#include "framework/client/ApiTable.h"

#include "engine/services/Log.h"
#include "framework/core/Error.h"

namespace Zarn {

void MethodItem::Invoke(const Arguments& args) const {
    // The bound functions read args by index without checking, so the count must be settled first.
    if (args.size() != parameterCount) {
        throw Error("method <{0}> param count not match", name);
    }
    Engine::Log::Debug("Calling {}", name);
    Method(args);
}

void MethodItem::Check(const Arguments& args) const {
    if (args.size() != parameterCount) {
        throw Error("method <{0}> param count not match", name);
    }
    if (Convert) {
        Convert(args);
    }
}

const MethodItem* ApiTable::FindMethod(const std::string& name) const {
    const auto found = methods.find(name);
    // The map's nodes do not move, so the pointer stays good as further methods are added.
    return found == methods.end() ? nullptr : &found->second;
}

const MethodItem& ApiTable::GetMethod(const std::string& name) const {
    const MethodItem* method = FindMethod(name);
    if (!method) {
        throw Error("method <{0}> not found", name);
    }
    return *method;
}

void ApiTable::Add(const std::string& name, void* api) {
    if (!apis.emplace(name, api).second) {
        throw Error("{0} <{1}> already exists", sideName, name);
    }
}

void* ApiTable::Get(const std::string& name) const {
    const auto found = apis.find(name);
    if (found == apis.end()) {
        throw Error("{0} <{1}> not found", sideName, name);
    }
    return found->second;
}

void ApiTable::AddMethods(const std::vector<MethodItem>& items) {
    for (const MethodItem& item : items) {
        if (!methods.emplace(item.name, item).second) {
            throw Error("method <{0}> already exists", item.name);
        }
    }
}

}  // namespace Zarn
