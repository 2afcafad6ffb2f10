// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include "core/safeharbor/protection_check.h"

namespace tessaly::testkit {

// Protects the paths it is given, each with its reason code; records each question (the path
// and whether it was asked as a file) and counts cache resets.
class FakeProtectionCheck final : public ProtectionCheck {
 public:
  void protect(const QString& path, int reason) { reasons_.insert(path, reason); }
  bool isProtected(const QString& path) const { return reasons_.contains(path); }
  bool isInExceptionList(const QString& path, bool isFile, int* reason) override {
    asked.append({path, isFile});
    *reason = reasons_.value(path, NotProtected);
    return *reason != NotProtected;
  }
  void forgetLastChecked() override { ++forgotten; }
  QList<QPair<QString, bool>> asked;
  int forgotten = 0;

 private:
  QHash<QString, int> reasons_;
};

}  // namespace tessaly::testkit
