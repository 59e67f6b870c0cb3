/*
 * Opens shared libraries by file name at run time and looks up calls across them in the order of
 * opening. The refusal switch and its counter are shared by all loaders.
 */
#include "engine/desktop/LateLibrary.h"

#include <dlfcn.h>

#include <atomic>

#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

std::atomic<bool> refusing = false;
std::atomic<int> trial = 0;

}  // namespace

LateFiles::LateFiles(std::string loss, std::vector<std::string> files)
    : loss(std::move(loss)), files(std::move(files)) {}

bool LateFiles::Open() {
    libraries.clear();
    for (const std::string& file : files) {
        // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call.
        void* library = refusing ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            Log::Warning("{}: {}", loss, refusing ? file + " is refused" : std::string(dlerror()));
            return false;
        }
        libraries.push_back(library);
    }
    return true;
}

void LateFiles::Close() {
    for (auto library = libraries.rbegin(); library != libraries.rend(); ++library) {
        dlclose(*library);
    }
    libraries.clear();
}

void* LateFiles::Symbol(const char* name) {
    for (void* library : libraries) {
        if (void* call = dlsym(library, name)) {
            return call;
        }
    }
    Log::Warning("{}: {} has no {}", loss, files.empty() ? std::string("the library") : files.front(), name);
    return nullptr;
}

void LateFiles::Refuse(bool refused) {
    refusing = refused;
    // Raised after the switch is set, so a loader that sees the new count also sees the new
    // setting.
    ++trial;
}

int LateFiles::Trial() {
    return trial;
}

}  // namespace Engine::Desktop
