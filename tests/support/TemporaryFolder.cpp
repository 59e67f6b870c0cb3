/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with the object.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

std::filesystem::path MakeFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tessk-XXXXXX";
    // Writes the final name over the X's in place.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    return name;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
