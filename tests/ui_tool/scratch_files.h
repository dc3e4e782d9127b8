// A folder of the test's own for the Designer files and pictures a test writes, gone with it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace morvane::app {

class ScratchFilesTest : public ::testing::Test {
 protected:
  // Writes `contents` to the file `name` of the folder and gives its path.
  QString Write(const QString& name, const QByteArray& contents) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size());
    return path;
  }
  QTemporaryDir dir_;
};

}  // namespace morvane::app
