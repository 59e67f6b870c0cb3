#pragma once

#include "framework/core/RecordType.h"

/// The game's record types, for the framework's stores.
namespace TesskGameTypes {

/// A type's position, from 1, is its id in the content record stream.
const Zarn::RecordTypes& GetContentTypes();
/// The types that a record push may name and the save file may hold.
const Zarn::RecordTypes& GetLiveTypes();

}  // namespace TesskGameTypes
