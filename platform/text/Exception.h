#pragma once
// The framework's exception classes. Messages are CP1251 text and carry the
// framework's own wording ("List index out of bounds (%d)"), since callers
// show them to the user as they stand.
#include <stdexcept>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class EListError : public Exception {
 public:
  using Exception::Exception;
  static EListError IndexOutOfBounds(long long index);
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Input/output failures: opening, reading, creating and writing files.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};
class EFOpenError : public EInOutError {
 public:
  using EInOutError::EInOutError;
};
class EFCreateError : public EInOutError {
 public:
  using EInOutError::EInOutError;
};

// Text that code page 1251 cannot hold.
class ECodePageError : public Exception {
 public:
  using Exception::Exception;
};

// A built-in resource that does not exist.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};
