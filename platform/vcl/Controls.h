#pragma once
// Controls: the visible components. A control sits in a container (its
// Parent), is owned by the form at the root of its containers, and owns its
// widget. Enabled and Visible are the control's own flags: a control keeps
// its own flag while a container above it is disabled or hidden, and shows
// disabled on screen when any container above it is disabled.
//
// Placement: a container lays its children out in child order, top to bottom
// (the default), left to right or in a grid; window sizes the system fixes
// are kept.
//
// Derived controls (in this layer) make their widget in their constructor
// and hand it over with SetWidget; they read user changes from it and fire
// their events through Fire..., which runs the handler at the event
// boundary (EventBoundary.h).
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Components.h"
#include "platform/vcl/Graphics.h"

class QWidget;
class TWinControl;
class TPopupMenu;

enum class TAlign { alNone, alTop, alClient };
enum class TLayoutKind { lkVertical, lkHorizontal, lkGrid, lkNone };

// Shift states of key events, combined as bits.
inline constexpr int ssShift = 1;
inline constexpr int ssAlt = 2;
inline constexpr int ssCtrl = 4;

// Key is a virtual-key code (VK_RETURN 0x0D, VK_DELETE 0x2E, 'A'...); a
// handler that sets it to 0 swallows the key.
using TKeyEvent = std::function<void(TComponent* Sender, int& Key, int Shift)>;
// Key is the typed character (CP1251); 0 swallows it.
using TKeyPressEvent = std::function<void(TComponent* Sender, char& Key)>;

class TControl : public TComponent {
 public:
  ~TControl() override;
  std::string ClassName() const override { return "TControl"; }

  TWinControl* Parent() const { return parent_; }
  // Moves the control into another container, behind its children there;
  // the owner stays the form.
  void SetParent(TWinControl* parent);

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);
  // Enabled itself and every container above it: what the user can use.
  bool EnabledOnScreen() const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  void SetFocus();
  bool Focused() const;
  // False: Tab passes the control by (a click still focuses it).
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and every container above it, up to a shown form.
  virtual bool Showing() const;

  // Caption and Text are one text (CP1251), as in the framework.
  virtual std::string Text() const { return text_; }
  virtual void SetText(const std::string& text);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& text) { SetText(text); }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  const std::string& HelpKeyword() const { return helpKeyword_; }
  void SetHelpKeyword(const std::string& keyword) { helpKeyword_ = keyword; }

  // Sizes: a width or height set here is fixed; 0 leaves it to the layout.
  // Left and Top count only in a container without layout (lkNone).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const;
  int Height() const;
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);

  // alTop: the control comes first in a box layout whatever its place in
  // the child order. alClient: it takes the room its container has left.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  TColor FontColor() const { return fontColor_; }
  void SetFontColor(TColor color);
  int FontStyle() const { return fontStyle_; }
  void SetFontStyle(int styles);

  // Shown on a right click.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Where the control lies on the screen, in the display's own pixels (any
  // scale factor applied), as a tool that clicks from outside takes them.
  void ScreenPlace(int& x, int& y, int& width, int& height) const;
  // Where it lies in its window's client area, in the same pixels. Unlike
  // the place on the screen it holds while a move of the window is still on
  // its way to the program.
  void WindowPlace(int& x, int& y) const;

  // Repaints at once (the framework's Repaint / Refresh).
  void Repaint();
  // Repaints when the event loop next runs (the framework's Invalidate).
  void Invalidate();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  // The control took or lost the keyboard focus.
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  // Controls: owner is the form at the root of parent. Forms: parent nullptr.
  TControl(TComponent* owner, TWinControl* parent, const std::string& name);
  static TComponent* FormOf(TWinControl* parent);

  QWidget* Widget() const { return widget_; }
  // Takes the widget over and places it in the parent's client area.
  void SetWidget(QWidget* widget);
  // Each kind shows its text (text_) its own way.
  virtual void ApplyText();
  // Shows or hides the widget by the own flag; kinds whose widget's
  // visibility someone else manages (tab sheets) do otherwise.
  virtual void ApplyVisible();

  void Fire(const TNotifyEvent& handler);
  // For subclasses of other kinds' widgets: the events a widget's filter
  // sees (double click, keys, context menu) go to these.
  bool HandleKeyDown(int& key, int shift);
  bool HandleKeyPress(char& key);

  std::string text_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

 private:
  friend class TWinControl;
  friend class TControlEventFilter;
  friend struct TUserInput;

  TWinControl* parent_;
  QWidget* widget_ = nullptr;
  bool enabled_ = true;
  bool visible_ = true;
  bool tabStop_ = true;
  std::string hint_;
  std::string helpKeyword_;
  TAlign align_ = TAlign::alNone;
  TColor fontColor_ = clWindowText;
  int fontStyle_ = 0;
  TPopupMenu* popupMenu_ = nullptr;
};

// A control that holds other controls, in the order they were created.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  std::string ClassName() const override { return "TWinControl"; }

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Raises EListError outside 0..ControlCount-1.
  TControl* Controls(int index) const;

  TLayoutKind Layout() const { return layout_; }
  // columns: for lkGrid, children fill the rows left to right.
  void SetLayout(TLayoutKind kind, int columns = 2);

 protected:
  TWinControl(TComponent* owner, TWinControl* parent, const std::string& name);

  // Where the children's widgets go: the control's own widget unless a
  // kind says otherwise.
  virtual QWidget* ClientWidget() const;
  // Puts a child's widget in place; the default lays out the client area.
  virtual void PlaceChild(TControl* child);
  virtual void RemoveChild(TControl* child);
  void RebuildLayout();

 private:
  friend class TControl;
  bool AppendToLayout(TControl* child);
  std::vector<TControl*> controls_;
  TLayoutKind layout_ = TLayoutKind::lkVertical;
  int columns_ = 2;
};
