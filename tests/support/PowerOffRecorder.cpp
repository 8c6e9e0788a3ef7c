/*
 * Counts each power-off request, runs OnRequest, answers Result; the destructor uninstalls it.
 */
#include "support/PowerOffRecorder.h"

#include "platform/os/PowerOff.h"

TPowerOffRecorder::TPowerOffRecorder() {
  SetPowerOffRequest([this] {
    ++Requests;
    if (OnRequest) OnRequest();
    return Result;
  });
}

TPowerOffRecorder::~TPowerOffRecorder() { SetPowerOffRequest({}); }
