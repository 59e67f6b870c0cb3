#pragma once

#include <string_view>

#include "support/TemporaryFolder.h"

/// While it lives, one temporary folder serves as the persistent and the streaming folder. The platform, the client
/// configuration and the wall clock are as new before and after it.
class ClientFolders : public TemporaryFolder {
public:
    ClientFolders();
    ~ClientFolders();

    /// Writes "ClientConfig.json", which starts as "{}", for the next use of the configuration to read.
    void Configure(std::string_view json) const;
};
