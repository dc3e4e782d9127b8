// Quiet pictures: Qt's offscreen platform says of every window with a layout that it cannot pass
// the layout's size hints on to a window system it does not have, which tells a user of a
// picture tool nothing.
#pragma once

#include <QString>
#include <QtGlobal>

namespace morvane::app {

namespace offscreen_messages_detail {
inline QtMessageHandler& Next() {
  static QtMessageHandler next = nullptr;
  return next;
}
inline void Drop(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (msg.contains("propagateSizeHints")) return;
  if (Next()) Next()(type, context, msg);
}
}  // namespace offscreen_messages_detail

// Drops the offscreen platform's chatter about size hints and passes every other message on.
inline void QuietOffscreenChatter() {
  offscreen_messages_detail::Next() = qInstallMessageHandler(offscreen_messages_detail::Drop);
}

}  // namespace morvane::app
