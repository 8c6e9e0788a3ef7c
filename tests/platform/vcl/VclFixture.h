#pragma once
// Each widget test gets scripted boxes, a fresh application state and a
// form that goes away with the test.
#include <gtest/gtest.h>

#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/TrayIcon.h"
#include "support/TestSupport.h"

class VclTest : public testing::Test {
 protected:
  void TearDown() override {
    delete form;
    form = nullptr;
    TTrayIcon::SetTrayAvailableForTests(-1);
    Application->ResetForTests();
  }

  TScriptedEnvironment env;
  TForm* form = new TForm(nullptr, "TestForm");
};

// Counts the calls of a handler.
struct TCounter {
  int Count = 0;
  TComponent* LastSender = nullptr;
  TNotifyEvent Handler() {
    return [this](TComponent* sender) {
      ++Count;
      LastSender = sender;
    };
  }
};

// The widget behind a control, for tests that look at Qt's side.
struct TWidgetPeek : TControl {
  static QWidget* Of(const TControl* control) { return (control->*(&TWidgetPeek::Widget))(); }
};
inline QWidget* WidgetOf(const TControl* control) { return TWidgetPeek::Of(control); }
