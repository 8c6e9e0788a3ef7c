#pragma once
// The framework's string list: an ordered list of 8-bit lines indexed from 0.
// Every file of the system is loaded whole into one, edited there and saved
// whole. The items of list boxes, combo boxes and memos are string lists too;
// a control mirrors its list through OnChange.
#include <functional>
#include <string>
#include <vector>

class TStringList {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}
  TStringList(const TStringList& other) : lines_(other.lines_) {}
  TStringList& operator=(const TStringList& other);

  int Count() const { return static_cast<int>(lines_.size()); }
  // Raises EListError "List index out of bounds (i)" outside 0..Count-1.
  const std::string& Get(int index) const;
  const std::string& operator[](int index) const { return Get(index); }
  void Put(int index, const std::string& text);
  int Add(const std::string& text);
  // index may be Count (append).
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  void Assign(const TStringList& other);
  // The same with the lines handed over, so a long list is not copied.
  void AssignLines(std::vector<std::string> lines);
  // Count lines from index on deleted, or count lines of src from index on
  // appended, each as one change, so that a control showing the list
  // follows it once. Both raise EListError for lines outside the list.
  void DeleteLines(int index, int count);
  void AddLines(const TStringList& src, int index, int count);

  // First line equal to text without regard to case (the platform's rule);
  // -1 when none.
  int IndexOf(const std::string& text) const;
  // First line whose text before its first '=' equals name without regard
  // to case; -1 when none.
  int IndexOfName(const std::string& name) const;
  // The text behind the first '=' of that line; empty when there is none.
  std::string Values(const std::string& name) const;
  // Replaces the value of the line named name, or appends "name=value".
  void SetValue(const std::string& name, const std::string& value);

  // Splits text at CR, LF or CR LF; a text after the last line end is a last
  // line when it is not empty; a zero byte ends the text. Replaces the lines.
  void SetText(const std::string& text);
  // Every line followed by CR LF, the last one too.
  std::string Text() const;

  // The file is read whole (EFOpenError / EInOutError on failure; the list is
  // emptied first) or written whole through a temporary file (EFCreateError).
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  const std::vector<std::string>& Lines() const { return lines_; }

  // The stretch the last change replaced: Removed lines from Index on gave
  // way to Inserted lines. For an Assign or a load, the lines equal at both
  // ends count as kept.
  struct TChange {
    int Index = 0;
    int Removed = 0;
    int Inserted = 0;
  };
  const TChange& LastChange() const { return change_; }

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void CheckIndex(int index) const;
  void Changed(int index, int removed, int inserted);
  void Replace(std::vector<std::string> lines);
  std::vector<std::string> lines_;
  TChange change_;
};
