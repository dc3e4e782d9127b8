// The model's texts as Qt's strings and back. The model keeps UTF-8.
#pragma once

#include <QString>
#include <string_view>

#include "morvane/host/text.h"

namespace morvane::qt {

inline QString ToQString(const host::Text& t) {
  const std::string_view v = t.view();
  return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

inline host::Text FromQString(const QString& s) {
  return host::Text(s.toStdString());
}

}  // namespace morvane::qt
