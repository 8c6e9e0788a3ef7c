/*
 * Defines each main-window reference and run counter with its start value.
 */
#include "common/qx_GCR.h"

QX_GCR_GLOBALS(QX_DEFINE_GLOBAL)
