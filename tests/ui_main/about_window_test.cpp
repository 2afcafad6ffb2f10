// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/about_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"

namespace tessaly {
namespace {

// Tests TfrmAbout. The web-page button and the address label both ask the desktop to open the
// maker's page, and when the desktop reports failure an error box shows kBrowserFailureText. The
// window also shows the product, version and maker labels, with OK as its default button.
const QString kBrowserFailureText =
    QStringLiteral("Unable to start web browser. Make sure you have it properly set-up on your system.");

struct WebPageCase {
  const char* widget;  // what the user clicks
  bool browserStarts;
};

TEST(AboutWindowTest, TheWebPageButtonAndAddressOpenTheMakersPageAndReportABrowserThatWillNotStart) {
  // The four cases pair both widgets with a browser that starts and one that does not. Fresh
  // recorders are built for each case so that nothing carries over.
  for (const WebPageCase c : {WebPageCase{"btWebPage", true}, WebPageCase{"btWebPage", false},
                              WebPageCase{"lblWeb", true}, WebPageCase{"lblWeb", false}}) {
    testkit::ScriptedDialogs dialogs;
    testkit::RecordingDesktop desktop;
    desktop.openSucceeds = c.browserStarts;
    TfrmAbout about(nullptr);
    QTest::mouseClick(about.findChild<QWidget*>(c.widget), Qt::LeftButton);
    EXPECT_EQ(desktop.webPages, QList<QUrl>{QUrl("http://www.quornel.example/")}) << c.widget;
    EXPECT_EQ(dialogs.texts(MessageStyle::Error), c.browserStarts ? QStringList() : QStringList{kBrowserFailureText})
        << c.widget;
  }
}

TEST(AboutWindowTest, ShowsTheProductAndVersionWithOkAsTheDefaultButton) {
  testkit::RecordingDesktop desktop;
  TfrmAbout about(nullptr);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("How to contact us"));
  QStringList texts;
  // Labels are checked by their text, not by name, so every label's text is collected.
  for (const QLabel* label : about.findChildren<QLabel*>()) texts.append(label->text());
  EXPECT_TRUE(texts.contains("Tessaly 99"));
  EXPECT_TRUE(texts.contains("Version 3.1"));
  EXPECT_TRUE(texts.contains("Quornel Corporation"));
  auto* ok = about.findChild<QPushButton*>("btOK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(about.findChild<QPushButton*>("btWebPage")->toolTip(),
            QStringLiteral("Launch your browser to Quornel Home Page"));

  // The window is shown so that clicking OK can be seen to hide it.
  about.show();
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(about.result(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace tessaly
