/*
 * Logs first, then runs the action, so nested notes follow their cause.
 */
#include "engine/Probe.h"

void Probe::Note(const std::string& what) {
    diary += object->name + "." + what + " ";
    if (on.contains(what)) {
        on[what]();
    }
}

TEMPLATE_BEHAVIOUR(Probe, Engine::Behaviour, target, labels, number, Note);
