/*
 * Turns failed checks into lines of text and appends them to the caller's list, which must outlive
 * the subject.
 */
#include "packer/Findings.h"

#include <fmt/core.h>

namespace Packer {

Subject::Subject(Findings& findings, std::string_view table, std::string_view record)
    : sink(findings), name(fmt::format("{} {}", table, record)) {}

// Table "T", record "7" and field "Name" give "T 7: Name must not be empty".
void Subject::Fail(std::string_view field, std::string_view problem) const {
    sink.push_back(fmt::format("{}: {} {}", name, field, problem));
}

bool Subject::Require(bool holds, std::string_view field, std::string_view problem) const {
    if (!holds) {
        Fail(field, problem);
    }
    return holds;
}

void Subject::RequireText(std::string_view text, std::string_view field) const {
    Require(!text.empty(), field, "must not be empty");
}

}  // namespace Packer
