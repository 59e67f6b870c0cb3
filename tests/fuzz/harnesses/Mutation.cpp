/*
 * Makes one random change to a JSON document. MutateJson parses the text and writes the result
 * back; in between, MutateValue either replaces a value outright or hands a container to
 * MutateContainer, and the two call each other down one random path until something is changed.
 */
#include "fuzz/harnesses/Mutation.h"

#include "framework/core/Formats.h"

namespace Fuzz {
namespace {

using Zarn::Value;

/// One time in this many, the change is made at the level reached instead of further down.
constexpr int StopOdds = 6;
constexpr int LargestSmallNumber = 70;

template <class T>
size_t PickIndex(const std::vector<T>& items, Engine::Random& random) {
    return random.Range(0, static_cast<int>(items.size()));
}

// One draw in three is an integer from 0 to 69; the others come from the list, which is parsed
// once, at the first call.
Value AwkwardValue(Engine::Random& random) {
    static const std::vector<Value> awkward = Zarn::ParseJson(R"([
        null, true, [], {}, [0], "", "NaN", "inf", "-inf", 0, -1, 0.5, 1e38, -1e38, 1e308, 255, 2001, 3001, 4001, 10001,
        32767, 65535, 2147483647, -2147483648, 4294967295, 253402300799, 9223372036854775807, 18446744073709551615,
        "00000000-0000-0000-0000-000000000000"])")
                                                  .Items();
    if (random.Range(0, 3) == 0) {
        return Value::Int32(random.Range(0, LargestSmallNumber));
    }
    return awkward[PickIndex(awkward, random)];
}

Value MutateContainer(const Value& container, Engine::Random& random) {
    const bool isObject = container.Is(Value::Kind::Object);
    const size_t chosen = PickIndex(container.Items(), random);
    const bool goDeeper = random.Range(0, StopOdds) != 0;
    Value copy = isObject ? Value::Object() : Value::Array();
    const auto append = [&](size_t index, const Value& item) {
        isObject ? copy.Append(container.Names()[index], item) : copy.Append(item);
    };
    for (size_t index = 0; index < container.Items().size(); ++index) {
        const Value& item = container.Items()[index];
        if (index != chosen) {
            append(index, item);
        } else if (goDeeper) {
            append(index, MutateValue(item, random));
        } else if (random.Range(0, 2) == 0) {
            // Half of the stops come here; in the other half nothing is appended, which drops the
            // item. In an object the second entry bears the same name as the first.
            append(index, item);
            append(index, random.Range(0, 2) == 0 ? item : AwkwardValue(random));
        }
    }
    return copy;
}

}  // namespace

Value MutateValue(const Value& value, Engine::Random& random) {
    if (value.Is(Value::Kind::String) && value.AsString().starts_with('{')) {
        return Value::String(MutateJson(value.AsString(), random));
    }
    // A value without items gives PickIndex nothing to choose from, so it is replaced outright. A
    // filled container is replaced whole one time in 36.
    const bool replaceWhole = value.Items().empty() || random.Range(0, StopOdds * StopOdds) == 0;
    return replaceWhole ? AwkwardValue(random) : MutateContainer(value, random);
}

std::string MutateJson(std::string_view json, Engine::Random& random) {
    return Zarn::WriteJson(MutateValue(Zarn::ParseJson(json), random));
}

}  // namespace Fuzz
