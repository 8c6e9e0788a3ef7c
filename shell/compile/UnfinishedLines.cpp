/*
 * Builds the box text that lists each unfinished option on its own line, naming its stage's
 * compiler and the option, in the order given.
 */
#include "shell/compile/UnfinishedLines.h"

#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"

std::string UnfinishedLinesBoxText(const std::vector<TUnfinishedOption>& Options) {
  std::string text = "Компиляция невозможна - не заданы параметры опций:"_cp + "\r\r";
  for (const TUnfinishedOption& o : Options)
    text += "компилятор "_cp + CompilerNames[o.Stage] + ", опция \""_cp + o.Option + "\"\r";
  return text;
}
