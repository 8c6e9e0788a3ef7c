#pragma once
// The user's two choices during a batch import: which launch line to keep
// per stage, and which word of a launch line is the map path.
#include <string>

#include "shell/batch/BatLineList.h"

enum class TMapPathChoice { First, Second, Skip, Cancel };

class TBatImportChoices {
 public:
  virtual ~TBatImportChoices() = default;
  // Lines as marked, their quoted blanks shown as blanks; the kept launch
  // lines come back checked. False: the user cancelled.
  virtual bool ChooseLaunchLines(TBatLineList& Lines) = 0;
  virtual TMapPathChoice ChooseMapPath(const std::string& StageName, const std::string& First,
                                       const std::string& Second) = 0;
};
