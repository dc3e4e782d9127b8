/*
 * Fills a list box with the names of the regular files in one directory that pass a wildcard
 * filter. Construction, setting Path and setting Pattern all end in Reread, which scans the
 * directory, filters and sorts the names and hands them to ReplaceItems. The entries therefore
 * show the directory as of the last read, and each read drops the selection. The member table
 * takes away the ways in which code could edit the entries.
 */
#include "morvane/host/controls/file_list_box.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "morvane/host/text_compare.h"

namespace morvane::host {
namespace {

// Folds ASCII letters only: 'A' (65) becomes 'a' (97). Other bytes pass unchanged, so letters
// outside ASCII must match exactly.
char Fold(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// `star` is the place of the last '*' in the pattern and `mark` the place in the name up to which
// its run reaches. For "ab.txt" and "*.txt", 'a' and 'b' each fail against '.', which moves `mark`
// to 1 and then 2; from there ".txt" matches to the end.
bool Match(std::string_view n, std::string_view p) {
  // Iterative wildcard match with one backtrack point.
  size_t i = 0, j = 0, star = std::string_view::npos, mark = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == '?' || Fold(p[j]) == Fold(n[i]))) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == '*') {
      star = j++;
      mark = i;
    } else if (star != std::string_view::npos) {
      // The last '*' takes one more character, and the rest of the pattern is tried again behind
      // it.
      j = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == '*') ++j;
  return j == p.size();
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // With "*.txt;*.doc" the first pass takes "*.txt" and cuts six characters; the second finds no
  // ';', so `substr` takes the whole rest. Blanks around a ';' are not trimmed, and an empty
  // pattern matches nothing.
  while (!pattern.empty()) {
    const size_t semi = pattern.find(';');
    std::string_view one = pattern.substr(0, semi);
    // Match alone would ask for a dot in the name, so "README" would fail "*.*".
    if (one == "*.*" || Match(name, one)) return true;
    if (semi == std::string_view::npos) break;
    pattern.remove_prefix(semi + 1);
  }
  return false;
}

FileListBox::FileListBox(Form& form, const ControlDesign& d)
    : ListBox(form, d, Members(), kClass, /*entries_by_code=*/false) {
  std::error_code ec;
  // On failure this gives an empty path, which Reread then cannot open.
  path_ = std::filesystem::current_path(ec).string();
  Reread().IgnoreError();  // an unreadable current directory lists nothing
}

Status FileListBox::Reread() {
  std::error_code ec;
  std::filesystem::directory_iterator it(path_, ec);
  if (ec) {
    // Emptied so that no names from an earlier read stay behind next to the error.
    ReplaceItems({});
    return ErrNo::kPathNotFound;
  }
  std::vector<std::string> names;
  // Stepping with an error code: a directory that changes or turns unreadable while it is read
  // ends the list there instead of throwing out of the runtime.
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // A code of its own: an entry whose type cannot be read is skipped and the scan goes on.
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    std::string name = it->path().filename().string();
    // A name that starts with a dot is a hidden file on this platform, which a file list leaves
    // out as the system's own file lists do.
    if (name.starts_with('.')) continue;
    if (MatchesPattern(name, pattern_)) names.push_back(std::move(name));
  }
  // Names that differ only in case count as equal here, and `std::sort` promises no order between
  // them.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
  });
  std::vector<Text> items;
  items.reserve(names.size());
  for (const auto& n : names) items.emplace_back(n);
  ReplaceItems(std::move(items));
  return kOk;
}

// List keeps the inherited reader but gets no writer. AddItem is not overridden here:
// ListControl::AddItem refuses it, because the constructor passes false for `entries_by_code`.
const MemberTable& FileListBox::Members() {
  static const MemberTable table{
      ListBox::Members(),
      {
          {Member::kList, TextArrayMember(ListBox::Members()[Member::kList].get.text_item)},
          {Member::kRemoveItem, NoMember()},
          {Member::kClear, NoMember()},
          {Member::kPath, TextMember(
                              [](Object& o, Member) -> Result<Text> {
                                return Text(static_cast<FileListBox&>(o).path_);
                              },
                              [](Object& o, Member, const Text& t) -> Status {
                                auto& files = static_cast<FileListBox&>(o);
                                std::error_code ec;
                                // Checked before anything is stored, so a refused path leaves the
                                // old path and its entries in place.
                                if (!std::filesystem::is_directory(t.str(), ec)) {
                                  return ErrNo::kPathNotFound;
                                }
                                files.path_ = t.str();
                                files.Changed(Member::kPath);
                                return files.Reread();
                              })},
          {Member::kPattern, TextMember(
                                 [](Object& o, Member) -> Result<Text> {
                                   return Text(static_cast<FileListBox&>(o).pattern_);
                                 },
                                 [](Object& o, Member, const Text& t) -> Status {
                                   auto& files = static_cast<FileListBox&>(o);
                                   // An empty pattern would list nothing, so it goes back to the
                                   // default.
                                   files.pattern_ = t.empty() ? "*.*" : t.str();
                                   return files.Reread();
                                 })},
      }};
  return table;
}

}  // namespace morvane::host
