/*
 * Checks the JSON tables as they are written, before anything relies on the records read from
 * them. CheckSources opens one file for each content type and hands its records to CheckRecord,
 * which tests the values first, then the field names and last the Uuid. One set of Uuids spans all
 * the files, so an id must be unique across tables and not just within its own.
 */
#include <set>

#include "engine/services/Files.h"
#include "framework/core/Formats.h"
#include "packer/checks/Checks.h"
#include "rules/api/TesskGameTypes.h"

#include <fmt/core.h>

namespace Packer {
namespace {

using Zarn::Value;

/// `known` is the record as its type writes it, which has every field.
void CheckFieldNames(const Value& written, const Value& known, const Subject& subject, const std::string& prefix) {
    // Descends into nested objects along with the prefix, so a fault inside one is reported by its
    // path, such as "Outer.Inner". A name that is not known is reported once, without a look at
    // what lies beneath it.
    for (size_t member = 0; member < written.Names().size(); ++member) {
        const std::string& name = written.Names()[member];
        const Value* field = known.Find(name);
        if (subject.Require(field != nullptr, prefix + name, "is no field of this table")) {
            CheckFieldNames(written.Items()[member], *field, subject, prefix + name + ".");
        }
    }
}

/// Reads the members one at a time, so that a fault names its field.
bool CheckFieldValues(const Zarn::RecordType& type, const Value& written, const Subject& subject) {
    for (size_t member = 0; member < written.Names().size(); ++member) {
        Value alone = Value::Object();
        alone.Append(written.Names()[member], written.Items()[member]);
        try {
            type.read(alone);
        } catch (const std::exception& error) {
            subject.Fail(written.Names()[member], fmt::format("cannot be read: {}", error.what()));
            // Stopping here keeps CheckRecord from reading the whole record, which would throw on
            // the same value and end the check of the entire file.
            return false;
        }
    }
    return true;
}

void CheckRecord(const Zarn::RecordType& type, const Value& written, const Subject& subject, std::set<Guid>& uuids) {
    if (!subject.Require(written.Is(Value::Kind::Object), "the record", "must be an object") ||
        !CheckFieldValues(type, written, subject)) {
        return;
    }
    const auto record = type.read(written);
    // Reading passes over names that the type lacks, so they show only against the record written
    // back.
    CheckFieldNames(written, type.write(*record), subject, "");
    if (subject.Require(!record->Uuid.IsEmpty(), "Uuid", "must not be empty")) {
        subject.Require(uuids.insert(record->Uuid).second, "Uuid", "is repeated");
    }
}

}  // namespace

void CheckSources(const std::filesystem::path& folder, Findings& findings) {
    std::set<Guid> uuids;
    for (const Zarn::RecordType* type : TesskGameTypes::GetContentTypes()) {
        // The handler sits inside the loop, so a missing or malformed file costs one finding and
        // the other types are still checked.
        try {
            const Value table = Zarn::ParseJson(Engine::Files::ReadFile(folder / (type->name + ".json")));
            size_t number = 0;
            // Records are numbered from 1, since they may lack a usable id of their own.
            for (const Value& record : table.Require(Value::Kind::Array).Items()) {
                CheckRecord(*type, record, Subject(findings, type->name, fmt::format("#{}", ++number)), uuids);
            }
        } catch (const std::exception& error) {
            Subject(findings, type->name).Fail("the file", fmt::format("cannot be read: {}", error.what()));
        }
    }
}

}  // namespace Packer
