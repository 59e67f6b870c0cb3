/*
 * Registers TapArea for templates as an Image, with its onClick.
 */
#include "ui/toolkit/TapArea.h"

TEMPLATE_BEHAVIOUR(TapArea, Image, onClick);
