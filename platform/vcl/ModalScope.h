#pragma once
// Every message box, dialog and modal form of a program is open inside a
// modal scope; scopes nest. The program hears when the first one opens and
// when the last one closes, so that it can tell a partner program whose
// commands would otherwise act behind the open window. Meanwhile no form
// of the program stays on top of it (TApplication::NormalizeTopMosts).
#include <functional>

class TModalScope {
 public:
  TModalScope();
  ~TModalScope();
  TModalScope(const TModalScope&) = delete;
  TModalScope& operator=(const TModalScope&) = delete;
};

// The scopes open now.
int ModalDepth();

// Called with true as the first scope opens (the depth is 1 then) and with
// false as the last one closes (the depth is 0 then). The window opens and
// closes whatever the observer meets: its exceptions are swallowed. An
// empty observer removes it.
void SetModalObserver(std::function<void(bool Open)> Observer);
