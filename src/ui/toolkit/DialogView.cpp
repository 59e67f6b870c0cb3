/*
 * Lists Close for the template macro; its body sits in the header, where a window can override it.
 */
#include "ui/toolkit/DialogView.h"

TEMPLATE_BEHAVIOUR(DialogView, ZarnBehaviour, Close);
