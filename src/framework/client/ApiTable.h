#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TypeName.h"
#include "framework/core/Value.h"

namespace Zarn {

/// One operation of a registered interface, bound to the object that receives it.
struct MethodItem {
    /// Converts the arguments to the parameters' types and calls; if they do not fit, nothing is called.
    void Invoke(const Arguments& args) const;
    /// Converts the arguments as `Invoke` would, and calls nothing; arguments that do not fit are an error.
    void Check(const Arguments& args) const;

    std::string name;
    size_t parameterCount = 0;
    std::function<void(const Arguments&)> Method;
    std::function<void(const Arguments&)> Convert;  ///< Only converts; the arguments are known to be as many as needed.
};

/// The operations that BOOST_DESCRIBE_STRUCT lists for an interface. Defined in Calls.h, for those who register one.
template <class Interface>
std::vector<MethodItem> MethodsOf(Interface& receiver);

/// Implementations by their interface's short name, and their operations by name. It does not own them.
class ApiTable {
public:
    /// `side` names the table in error texts.
    explicit ApiTable(std::string side) : sideName(std::move(side)) {}

    /// Makes the object known, but not its operations.
    template <class Interface>
    void AddApi(Interface& api) {
        Add(ShortName(typeid(Interface)), &api);
    }

    template <class Interface>
    void AddReceiver(Interface& api) {
        AddApi(api);
        AddMethods(MethodsOf(api));
    }

    template <class Interface>
    Interface& GetApi() const {
        return *static_cast<Interface*>(Get(ShortName(typeid(Interface))));
    }

    /// Null for an unknown name.
    const MethodItem* FindMethod(const std::string& name) const;
    /// An unknown name is an error.
    const MethodItem& GetMethod(const std::string& name) const;
    size_t MethodCount() const { return methods.size(); }

private:
    void Add(const std::string& name, void* api);
    void* Get(const std::string& name) const;
    void AddMethods(const std::vector<MethodItem>& items);

    std::string sideName;
    std::map<std::string, void*> apis;
    std::map<std::string, MethodItem> methods;
};

}  // namespace Zarn
