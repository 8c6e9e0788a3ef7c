#pragma once
// A recorder in place of the power-off request for one test: nothing is
// ever switched off while it is installed.
#include <functional>

class TPowerOffRecorder {
 public:
  TPowerOffRecorder();
  ~TPowerOffRecorder();
  TPowerOffRecorder(const TPowerOffRecorder&) = delete;
  TPowerOffRecorder& operator=(const TPowerOffRecorder&) = delete;

  int Requests = 0;
  bool Result = true;               // what the "login manager" answers
  std::function<void()> OnRequest;  // runs at each request
};
