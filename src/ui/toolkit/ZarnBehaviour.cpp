/*
 * Registers the base of the screens for templates, without fields.
 */
#include "ui/toolkit/ZarnBehaviour.h"

TEMPLATE_BEHAVIOUR(ZarnBehaviour, Behaviour);
