#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "framework/core/Codec.h"
#include "framework/core/TypeName.h"
#include "framework/core/Utils.h"

namespace Zarn {

/// Reads and writes one field of a `Root`, reached by a dotted path of field names, converting what it is given to the
/// field's type.
template <Described Root>
class FieldAccessor {
public:
    using Input = std::variant<Value, DateTime>;

    static FieldAccessor Create(std::string_view path) {
        FieldAccessor accessor;
        accessor.template Bind<Root>(path, [](Root& root) -> Root& { return root; });
        if (!accessor.holderType) {
            throw Error("field not found. class={0}, field={1}", QualifiedName(typeid(Root)), path);
        }
        return accessor;
    }

    Value GetValue(const Root& record) const { return get(const_cast<Root&>(record)); }
    /// Changes nothing if the conversion fails.
    void SetValue(Root& record, const Input& value) const { set(record, value); }
    /// The type that holds the last field of the path, not the field's own.
    const std::type_info& GetFieldType() const { return *holderType; }

    template <class Target>
    static Target Convert(const Input& input) {
        const Value* value = std::get_if<Value>(&input);
        try {
            return value ? ConvertValue<Target>(*value) : ConvertTime<Target>(std::get<DateTime>(input));
        } catch (const std::exception& error) {
            throw Error("cannot convert type from {0} to {1}, errmsg={2}", value ? value->KindName() : "DateTime",
                        QualifiedName(typeid(Target)), error.what());
        }
    }

private:
    template <class Holder>
    void Bind(std::string_view path, std::function<Holder&(Root&)> reachHolder) {
        const size_t dot = path.find('.');
        boost::mp11::mp_for_each<FieldsOf<Holder>>([&](auto field) {
            if (path.substr(0, dot) != field.name) {
                return;
            }
            auto reach = [reachHolder](Root & root) -> auto& {
                return reachHolder(root).*decltype(field)::pointer;
            };
            using Field = std::remove_reference_t<std::invoke_result_t<decltype(reach), Root&>>;
            if (dot == std::string_view::npos) {
                holderType = &typeid(Holder);
                get = [reach](Root& root) { return ToValue(reach(root)); };
                set = [reach](Root& root, const Input& input) { reach(root) = Convert<Field>(input); };
            } else if constexpr (Described<Field>) {
                Bind<Field>(path.substr(dot + 1), reach);
            }
        });
    }

    template <class Target>
    static Target ConvertValue(const Value& value) {
        if constexpr (requires(Target list) { list.emplace_back(); }) {
            return value.Is(Value::Kind::Array) ? FromValue<Target>(value)
                                                : FromJson<Target>("[" + value.AsString() + "]");
        } else if constexpr (std::is_same_v<Target, char16_t>) {
            return FromValue<char16_t>(Value::Double(std::trunc(value.AsDouble())));
        } else if constexpr (std::is_same_v<Target, bool>) {
            return value.Is(Value::Kind::String) ? value.AsString() == "true" : value.AsBool();
        } else {
            return FromValue<Target>(value);
        }
    }

    template <class Target>
    static Target ConvertTime([[maybe_unused]] DateTime time) {
        if constexpr (std::is_same_v<Target, uint64_t>) {
            return static_cast<uint64_t>(time.Ticks() - Utils::TimeStampStart().Ticks()) / DateTime::TicksPerSecond;
        } else {
            throw Error("a date-time converts only to a stamp");
        }
    }

    const std::type_info* holderType = nullptr;
    std::function<Value(Root&)> get;
    std::function<void(Root&, const Input&)> set;
};

}  // namespace Zarn
