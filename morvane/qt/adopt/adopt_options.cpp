// The options of adopt(), shared until one copy changes.
#include <QSharedData>

#include "morvane/qt/adopt.h"

namespace morvane::qt {

// Holds the settings a caller picks for adopt(), each starting from a default that stands until
// its setter runs. Getters read through the data pointer; setters write through it and return the
// same object, so calls can be chained. Two settings also carry a flag that tells a chosen value
// from the default.
class AdoptOptionsPrivate : public QSharedData {
 public:
  qreal zoom = 1.0;
  bool has_resize_all = false;
  int resize_all = -1;
  bool has_font_rule = false;
  FontRule font_rule = FontRule::Fit;
  qreal min_font_points = 0;
  bool zoom_keys = false;
  bool keep_aspect = false;
};

AdoptOptions::AdoptOptions() : d(new AdoptOptionsPrivate) {}
// Defaulted here, where AdoptOptionsPrivate is a complete type, because copying and deleting the
// data need its definition.
AdoptOptions::AdoptOptions(const AdoptOptions& other) = default;
AdoptOptions::AdoptOptions(AdoptOptions&& other) noexcept = default;
AdoptOptions& AdoptOptions::operator=(const AdoptOptions& other) = default;
AdoptOptions& AdoptOptions::operator=(AdoptOptions&& other) noexcept = default;
AdoptOptions::~AdoptOptions() = default;

qreal AdoptOptions::zoom() const {
  return d->zoom;
}

AdoptOptions& AdoptOptions::setZoom(qreal zoom) {
  d->zoom = zoom;
  return *this;
}

bool AdoptOptions::hasResizeAll() const {
  return d->has_resize_all;
}

int AdoptOptions::resizeAll() const {
  // After setResizeAll(-1) this returns -1, just as when unset; only hasResizeAll() tells the two
  // apart.
  return d->has_resize_all ? d->resize_all : -1;
}

AdoptOptions& AdoptOptions::setResizeAll(int resizeAll) {
  d->has_resize_all = true;
  d->resize_all = resizeAll;
  return *this;
}

AdoptOptions& AdoptOptions::unsetResizeAll() {
  d->has_resize_all = false;
  d->resize_all = -1;
  return *this;
}

bool AdoptOptions::hasFontRule() const {
  return d->has_font_rule;
}

FontRule AdoptOptions::fontRule() const {
  // An explicit Fit and no rule read alike here, so ask hasFontRule() when the difference matters.
  return d->has_font_rule ? d->font_rule : FontRule::Fit;
}

AdoptOptions& AdoptOptions::setFontRule(FontRule rule) {
  d->has_font_rule = true;
  d->font_rule = rule;
  return *this;
}

AdoptOptions& AdoptOptions::unsetFontRule() {
  d->has_font_rule = false;
  d->font_rule = FontRule::Fit;
  return *this;
}

qreal AdoptOptions::minimumFontSize() const {
  return d->min_font_points;
}

AdoptOptions& AdoptOptions::setMinimumFontSize(qreal points) {
  // Kept as given, with no range check; 0 is also the initial value, and no flag records a call.
  d->min_font_points = points;
  return *this;
}

bool AdoptOptions::zoomKeys() const {
  return d->zoom_keys;
}

AdoptOptions& AdoptOptions::setZoomKeys(bool on) {
  d->zoom_keys = on;
  return *this;
}

bool AdoptOptions::keepAspect() const {
  return d->keep_aspect;
}

AdoptOptions& AdoptOptions::setKeepAspect(bool on) {
  d->keep_aspect = on;
  return *this;
}

}  // namespace morvane::qt
