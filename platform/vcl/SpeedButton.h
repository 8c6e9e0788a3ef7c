#pragma once
// Flat buttons that may stay down. GroupIndex 0: a plain button. Buttons of
// one container with the same GroupIndex form a group of which at most one
// is down; a click on a down button raises it only with AllowAllUp (a lone
// button with a group and AllowAllUp is a toggle). OnClick runs for the
// user's clicks only; setting Down by code runs nothing.
#include "platform/vcl/Controls.h"

class QToolButton;

// A button's picture as it was given, so that it can be put back.
struct TGlyph {
  std::string Source;
  std::string ThemeName;
  bool operator==(const TGlyph&) const = default;
};

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TWinControl* parent, const std::string& name = {},
                        const std::string& caption = {});
  std::string ClassName() const override { return "TSpeedButton"; }

  bool Down() const { return down_; }
  void SetDown(bool value);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool value) { allowAllUp_ = value; }
  void SetFlat(bool value);
  // A resource (":/...") or a file in system form; with a freedesktop icon
  // name the desktop theme's icon of that name comes first.
  void SetGlyph(const std::string& source, const std::string& themeName = {});
  void SetGlyph(const TGlyph& glyph) { SetGlyph(glyph.Source, glyph.ThemeName); }
  const TGlyph& Glyph() const { return glyph_; }
  bool HasGlyph() const;

  // Runs OnClick, as the framework's Click does; Down is not touched.
  void Click();

 protected:
  void ApplyText() override;
  QToolButton* button_;

 private:
  friend struct TUserInput;
  void UserClicked();
  void ShowDown();
  bool down_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  TGlyph glyph_;
};
