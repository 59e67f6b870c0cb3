#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "rules/quests/QuestTarget.h"

namespace Target {

using Kinds = std::map<std::string, std::function<std::unique_ptr<QuestTarget>()>>;

/// A maker of each kind of target, under the name that quest rows give it.
const Kinds& AllKinds();

}  // namespace Target
