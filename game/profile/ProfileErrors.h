#pragma once
// The two kinds of error the profile raises. Bad data (a save file or document that fails
// validation, text that is not JSON) is an InvalidDataError whose message is fixed per check;
// a save file that cannot be read or written is an IoError naming the file and the cause.

#include <stdexcept>

namespace game {

class InvalidDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
