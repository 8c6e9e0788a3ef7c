#pragma once
// Where the message-window shortcuts of qx_SpecSysProc deliver their lines.
// The message window installs itself here once it exists; before that (and
// in tests) the lines are kept by a recorder so that nothing is lost.
#include <string>
#include <vector>

// Message kinds of the message window.
inline constexpr int MSG_TEXT = 1;
inline constexpr int MSG_ERROR = 2;
inline constexpr int MSG_WARNING = 3;

class TMessageTarget {
 public:
  virtual ~TMessageTarget() = default;
  virtual void AddMessage(const std::string& text, int kind, bool popup) = 0;
};

struct TRecordedMessage {
  std::string Text;
  int Kind = 0;
  bool Popup = false;
  bool operator==(const TRecordedMessage&) const = default;
};

class TMessageRecorder : public TMessageTarget {
 public:
  void AddMessage(const std::string& text, int kind, bool popup) override {
    Lines.push_back({text, kind, popup});
  }
  std::vector<TRecordedMessage> Lines;
};

TMessageTarget& CurrentMessageTarget();
// nullptr: back to the start-up recorder.
void SetMessageTarget(TMessageTarget* target);
// Lines reported while no window was installed.
TMessageRecorder& StartupMessageRecorder();
