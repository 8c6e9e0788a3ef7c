#pragma once
// A scripted double for the batch import's two choice windows: each
// showing takes the next queued answer and carries it out on the real
// window as the user would; a showing nobody expected fails the test and
// is cancelled. Every showing is recorded with what the window showed.
#include <deque>
#include <string>
#include <vector>

#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"

class TChoiceWindowScript {
 public:
  TChoiceWindowScript(TSelBatLinesWin& lines, TSelMapnameWin& map);
  ~TChoiceWindowScript();
  TChoiceWindowScript(const TChoiceWindowScript&) = delete;
  TChoiceWindowScript& operator=(const TChoiceWindowScript&) = delete;

  // Line-choice window: untick these items, set the remark switch, OK.
  void KeepLines(const std::vector<int>& untick, bool autoRem = true);
  void CancelLines();
  // Map-name window: candidate 1 or 2, or 3 to skip; then OK.
  void ChooseMapPath(int choice);
  void CancelMapPath();

  struct TShowing {
    std::string Window;  // "lines" or "map"
    std::string Caption;
    std::vector<std::string> Lines;  // the line-choice window's items
    std::string First, Second;       // the map-name window's candidates
    bool OkReadyAtFirst = false;
  };
  const std::vector<TShowing>& Shown() const { return shown_; }
  std::size_t AnswersLeft() const { return answers_.size(); }

 private:
  struct TAnswer {
    std::string Window;
    bool Ok = true;
    std::vector<int> Untick;
    bool AutoRem = true;
    int Choice = 1;
  };
  void Act(const std::string& window);

  TSelBatLinesWin& lines_;
  TSelMapnameWin& map_;
  TNotifyEvent ownLinesShow_;
  TNotifyEvent ownMapShow_;
  std::deque<TAnswer> answers_;
  std::vector<TShowing> shown_;
};
