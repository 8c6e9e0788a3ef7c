#pragma once
// Every list of program-wide variables of the common units (qx_GlobalList.h),
// as one: QX_PROGRAM_GLOBALS(QX_RESET_GLOBAL) puts them all back to their
// start values. A unit with variables of its own adds its list here.
#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_stages.h"
#include "common/qx_wadcfg.h"

#define QX_PROGRAM_GLOBALS(X) \
  QX_DEFINES_GLOBALS(X)       \
  QX_GCR_GLOBALS(X)           \
  QX_DIALOGS_GLOBALS(X)       \
  QX_MESSAGES_GLOBALS(X)      \
  QX_STAGES_GLOBALS(X)        \
  QX_MESWIN_GLOBALS(X)        \
  QX_WADCFG_GLOBALS(X)
