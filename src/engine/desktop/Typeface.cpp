#include "engine/desktop/Typeface.h"

#include <fontconfig/fontconfig.h>

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/desktop/Handle.h"
#include "engine/services/Folders.h"
#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

using Pattern = Handle<FcPattern, FcPatternDestroy>;

/// Whether fontconfig sets a bold text of the typeface in the typeface itself rather than in a stand-in.
bool WholeTypefaceInstalled() {
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Typeface));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* family = nullptr;
    return found && FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch &&
           std::string_view(reinterpret_cast<const char*>(family)) == Typeface;
}

/// The subset goes before the whole face in every bold request for the typeface; a character that the subset lacks
/// is then taken from the whole face, as from any fallback.
std::string SubsetFirstRule() {
    return fmt::format(R"(<?xml version="1.0"?><fontconfig>)"
                       R"(<match target="pattern"><test name="family"><string>{}</string></test>)"
                       R"(<test name="weight" compare="more_eq"><const>bold</const></test>)"
                       R"(<edit name="family" mode="prepend" binding="strong"><string>{}</string></edit>)"
                       R"(</match></fontconfig>)",
                       Typeface, SubsetTypeface);
}

void AddSubset() {
    const std::filesystem::path file = Folders::Data() / SubsetFile;
    if (!std::filesystem::exists(file) || !WholeTypefaceInstalled()) {
        return;
    }
    const std::string rule = SubsetFirstRule();
    if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str())) ||
        !FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule.c_str()), FcTrue)) {
        Log::Warning("the texts are set in the whole typeface: {} could not be added", file.string());
    }
}

}  // namespace

void PreferSubsetTypeface() {
    static std::once_flag once;
    std::call_once(once, AddSubset);
}

}  // namespace Engine::Desktop
