/*
 * Keeps typed values by key in memory, read from an XML file on first access and written back
 * whole. Setters only mark the store as changed; `Save` does the writing, and `SaveIfDue` spaces
 * it out. The persistent folder must be set before the first access, because the file's path is
 * fixed then until `Reset`. With no folder, the values live in memory alone.
 */
#include "engine/services/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <variant>

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/services/Log.h"

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;

constexpr const char* RootTag = "Preferences";
constexpr int FramesBetweenSaves = 30;
// Both waits count calls of `SaveIfDue`, not time.
constexpr int FramesAfterFailure = 600;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
// Indexed by `Value::index()`, so the order must follow the variant's types. These names are also
// the tags in the file.
constexpr const char* TypeTags[] = {"Int", "Float", "String"};

struct Store {
    /// Empty: nothing is read or written.
    fs::path file;
    Values values;
    bool changed = false;
    int framesToWait = 0;
    std::optional<std::string> saveError;
};

// Empty until a value or the file's path is asked for. Saving never loads it, since an unloaded
// store has nothing to save.
std::optional<Store> store;

template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12" is read, while "12x", an empty text or a number out of
    // range throws.
    if (error != std::errc() || end != text.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

Value ParseValue(std::string_view tag, std::string_view text) {
    if (tag == TypeTags[0]) {
        return ParseNumber<int>(text);
    }
    if (tag == TypeTags[1]) {
        return ParseNumber<float>(text);
    }
    if (tag == TypeTags[2]) {
        return std::string(text);
    }
    throw std::runtime_error(fmt::format("<{}> is not a type", tag));
}

Values Parse(const std::string& bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size()) || !document.child(RootTag)) {
        throw std::runtime_error("it is not a list of preferences");
    }
    Values values;
    for (const pugi::xml_node entry : document.child(RootTag)) {
        // The last of duplicate keys wins. One bad entry throws, and so rejects the whole file.
        values[entry.attribute("key").value()] = ParseValue(entry.name(), entry.attribute("value").value());
    }
    return values;
}

std::string Format(const Values& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(RootTag);
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(TypeTags[value.index()]);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = std::visit([](const auto& v) { return fmt::to_string(v); }, value).c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

Values ReadOrSetAside(const fs::path& file) {
    std::error_code ignored;
    try {
        // A missing file is a normal first start, not damage. A link that leads nowhere counts as
        // taken, so reading it fails and it is handled below.
        return Files::Taken(file) ? Parse(Files::ReadFile(file)) : Values();
    } catch (const std::runtime_error& error) {
        const fs::path aside = fs::path(file) += ".damaged";
        fs::rename(file, aside, ignored);
        Log::Warning("The preferences are damaged ({}) and were set aside as {}", error.what(), aside.string());
        return {};
    }
}

Store& Loaded() {
    if (!store) {
        store.emplace();
        if (!Folders::Persistent().empty()) {
            store->file = Folders::Persistent() / "Preferences.xml";
            store->values = ReadOrSetAside(store->file);
        }
    }
    return *store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = Loaded().values.find(key);
    // `Loaded` has just filled `store`, so it can be used directly. Types are not converted: after
    // `SetInt("x", 1)`, `GetFloat("x", 2)` returns 2.
    const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    // An existing entry keeps its old value here, which the next line needs for its comparison.
    // Setting an equal value thus causes no write.
    const auto [entry, added] = Loaded().values.try_emplace(std::string(key), value);
    store->changed |= added || entry->second != value;
    entry->second = value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Delete(std::string_view key) {
    if (Loaded().values.erase(std::string(key)) > 0) {
        store->changed = true;
    }
}

void Save() {
    if (!store || !store->changed || store->file.empty()) {
        return;
    }
    try {
        Files::WriteFile(store->file, Format(store->values));
        // Reached only when the write succeeded. After a failure the mark stays, so a later call
        // tries again.
        store->changed = false;
        store->framesToWait = FramesBetweenSaves;
        store->saveError.reset();
    } catch (const std::runtime_error& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        store->framesToWait = FramesAfterFailure;
        store->saveError = error.what();
    }
}

void SaveIfDue() {
    if (store && store->framesToWait > 0) {
        // After a save, 30 calls count down and the 31st may write, which gathers the changes made
        // meanwhile. A direct `Save` ignores the wait.
        --store->framesToWait;
    } else {
        Save();
    }
}

const std::optional<std::string>& SaveError() {
    // Gives the returned reference something lasting to refer to when there is no store.
    static const std::optional<std::string> none;
    return store ? store->saveError : none;
}

const std::filesystem::path& File() {
    return Loaded().file;
}

void Reset() {
    // Changes not yet saved are lost, and the next access reads the file again.
    store.reset();
}

}  // namespace Engine::Preferences
