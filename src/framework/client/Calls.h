/*
 * Turns typed arguments into Values for sending, and binds an interface's described methods to a
 * receiver so that they can be called with Values. MethodsOf walks the description and BindMethod
 * makes each item.
 */
#pragma once

#include <utility>

#include "framework/client/ApiTable.h"
#include "framework/client/NetworkProxy.h"
#include "framework/core/Codec.h"

/// The two ends of a call by name: packing typed arguments in a stub, unpacking them for a receiver. For source files.
namespace Zarn {

template <class... Args>
void Send(INetworkProxy& proxy, const char* name, const Args&... args) {
    proxy.SendData(name, Arguments{ToValue(args)...});
}

template <class Interface, class... Parameters>
MethodItem BindMethod(const char* name, Interface& receiver, void (Interface::*method)(Parameters...)) {
    // The receiver is held by reference and must outlive the item. Every argument is converted
    // before the method is entered, so a conversion that throws calls nothing.
    auto call = [&receiver, method](const Arguments& args) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            (receiver.*method)(FromValue<std::decay_t<Parameters>>(args[Index])...);
        }
        (std::index_sequence_for<Parameters...>());
    };
    auto convert = [](const Arguments& args) {
        // For (int, const std::string&) this reads args[0] as int and args[1] as std::string, and
        // drops both.
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            (static_cast<void>(FromValue<std::decay_t<Parameters>>(args[Index])), ...);
        }
        (std::index_sequence_for<Parameters...>());
    };
    return {name, sizeof...(Parameters), call, convert};
}

template <class Interface>
std::vector<MethodItem> MethodsOf(Interface& receiver) {
    using namespace boost::describe;
    std::vector<MethodItem> methods;
    boost::mp11::mp_for_each<describe_members<Interface, mod_public | mod_function>>(
        [&](auto method) { methods.push_back(BindMethod(method.name, receiver, method.pointer)); });
    return methods;
}

}  // namespace Zarn
