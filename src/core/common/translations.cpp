// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/xdg_paths.h"

namespace tessaly {
namespace {

// Installed for the rest of the run; the last installed is asked first.
void install(const QString& name, const QLocale& locale, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, name, QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void installTranslations(const QLocale& locale) {
  install(QStringLiteral("tessaly"), QLocale(QLocale::English), QStringLiteral(":/i18n"));
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
  install(QStringLiteral("qtbase"), locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  install(QStringLiteral("tessaly"), locale, platform::translationsFolder());
}

}  // namespace tessaly
