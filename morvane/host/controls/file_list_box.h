/// @file
/// A file list box: the names of the files in a directory (`Path`, the current directory unless
/// set) that match `Pattern` ("*.*" unless set; several patterns separated by ';'). Names only, and
/// no hidden files (names that start with a dot), as the platform's own file lists show them.
#pragma once

#include <string>
#include <string_view>

#include "morvane/host/controls/list_controls.h"
#include "morvane/host_export.h"

namespace morvane::host {

class MORVANE_HOST_EXPORT FileListBox : public ListBox {
 public:
  static constexpr ControlClass kClass{&ListBox::kClass};
  FileListBox(Form& form, const ControlDesign& d);
  const std::string& path() const { return path_; }
  const std::string& pattern() const { return pattern_; }
  /// A list box's members, Path and Pattern; its entries are the directory's, not code's.
  static const MemberTable& Members();
  /// Reads the directory again.
  Status Reread();

 private:
  std::string path_;
  std::string pattern_ = "*.*";
};

/// Whether `name` matches a wildcard pattern ('*' any run, '?' one character), case ignored.
/// "*.*" matches every name, with or without a dot, as it does on the runtime's platform.
MORVANE_HOST_EXPORT bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace morvane::host
