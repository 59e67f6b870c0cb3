#pragma once

#include <gtest/gtest.h>

#include "packer/Pack.h"
#include "packer/Tables.h"

/// Runs a test on the built-in content file, with the clock and the generators put back afterwards.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static Packer::Sources Sources();
    static const Packer::Tables& Tables();
};
