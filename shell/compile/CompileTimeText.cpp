/*
 * Formats a timer's text with its whole days: 90000 seconds gives one day.
 */
#include "shell/compile/CompileTimeText.h"

#include "platform/text/CpLiteral.h"

std::string TimerTimeText(int Seconds, const std::string& Elapsed) {
  return " Дней ("_cp + std::to_string(Seconds / 86400) + ") " + Elapsed;
}
