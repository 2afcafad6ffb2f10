// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <optional>

#include "core/dates/date_query.h"
#include "core/grid/file_table.h"
#include "ui/common/win_place.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tessaly {

class PanelScrollArea;

class DateBox;
class DriveCheckList;
class MarkedGrid;
class ScanController;
class SortMenu;

// "Files in a range of dates": the files whose last access, creation or last modification lies
// on or before a day, between two days or on or after a day, on the ticked drives and folders
// and matching a pattern, in a marked result grid whose files can be handed to the deletion
// window.
class TfrmMods final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmMods(QWidget* parent = nullptr);
  ~TfrmMods() override;

  QWidget* Panel1;
  QGroupBox* rgWhat;
  QRadioButton* rbAccessed;
  QRadioButton* rbCreated;
  QRadioButton* rbModified;
  QGroupBox* rgWhen;
  QRadioButton* rbOnOrBefore;
  QRadioButton* rbInBetween;
  QRadioButton* rbOnOrAfter;
  DateBox* dtStart;
  QLabel* lblAnd;
  DateBox* dtEnd;
  QComboBox* cbWildCard;
  QLabel* lblWild;
  DriveCheckList* pckDrive;
  QPushButton* btOK;
  QPushButton* btClose;
  QPushButton* btAbort;
  QPushButton* btOptions;
  QPushButton* btBrowse;
  QPushButton* btDetails;
  QPushButton* btMark;
  QPushButton* btDelete;
  MarkedGrid* grid;
  QLabel* pnlScan;
  QMenu* PopupMenu1;
  SortMenu* sortMenu;  // "&Name" ... "&On disk", in column order
  QAction* Addafoldertolistofdrives1;

  // "&Start": the search over the ticked drives, unless a date box does not hold a date.
  void btOKClick();
  void btBrowseClick();
  // The query the controls hold; nullopt, after telling the user, when a date box holds no date.
  std::optional<DateQuery> currentQuery();
  QString printTitle() const;

  // "A search is running", the window's progress and "&Abort".
  ScanController* scanController() const { return scan_; }

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PanelScrollArea* panelArea_ = nullptr;  // the top panel, scrolling on a small screen
  void buildPanel();
  void buildMenu();
  void FormShow();
  void ClearGrid();
  void rgWhenClick();
  void dtStartChange();
  void dtEndChange();
  void cbWildCardChange();
  void Addafoldertolistofdrives1Click();
  // The grid's columns, their widths fitted to the window's font.
  std::vector<FileColumn> gridColumns() const;
  DateKind chosenKind() const;
  DateRange chosenRange() const;

  ScanController* scan_;
  bool shownOnce_ = false;
  TWinPlace place_;
};

}  // namespace tessaly
