// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lists/extension_picker.h"

namespace tessaly {
namespace {
// Created on first use and then kept, so setExtensionPicker may run before or after any call to
// pickExtension.
ExtensionPicker& installedPicker() {
  static ExtensionPicker picker;
  return picker;
}
}  // namespace

void setExtensionPicker(ExtensionPicker picker) { installedPicker() = std::move(picker); }

ExtensionChoice pickExtension(QWidget* parent) {
  const ExtensionPicker& picker = installedPicker();
  // An empty std::function tests false, so with nothing installed the result is a
  // value-initialized ExtensionChoice.
  return picker ? picker(parent) : ExtensionChoice{};
}

}  // namespace tessaly
