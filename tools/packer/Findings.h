#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Packer {

/// What is wrong with the tables, one line each: "TABLE record: Field what is wrong".
using Findings = std::vector<std::string>;

/// The record, or whole table, that a check is looking at.
class Subject {
public:
    Subject(Findings& findings, std::string_view table, std::string_view record = "(whole table)");

    void Fail(std::string_view field, std::string_view problem) const;
    /// Reports `problem` unless `holds`, and answers `holds`.
    bool Require(bool holds, std::string_view field, std::string_view problem) const;
    void RequireText(std::string_view text, std::string_view field) const;

private:
    Findings& sink;
    std::string name;
};

}  // namespace Packer
