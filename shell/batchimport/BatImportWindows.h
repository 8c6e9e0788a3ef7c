#pragma once
// The batch import's choices put to the user in the line-choice and the
// map-name windows.
#include "shell/batchimport/BatImportChoices.h"

class TBatImportWindows : public TBatImportChoices {
 public:
  bool ChooseLaunchLines(TBatLineList& Lines) override;
  TMapPathChoice ChooseMapPath(const std::string& StageName, const std::string& First,
                               const std::string& Second) override;
};
