#pragma once

#include <QString>
#include <vector>

class QMenu;

// The menu that the project, decision and assessment choosers drop: the
// first ten records with the current one checked, the full list beyond ten,
// then New..., Modify... and Delete. Each chooser's texts and ids come from
// its own screen.
struct RecordChooserEntry {
  QString text;
  int commandId = 0;
  bool current = false;
};

struct RecordChooserCommands {
  QString noneText;  // the greyed item of an empty list
  QString fullListText;
  int fullListId = 0;
  QString newText = QStringLiteral("New...");
  int newId = 0;
  QString modifyText = QStringLiteral("Modify...");
  int modifyId = 0;
  QString deleteText = QStringLiteral("Delete");
  int deleteId = 0;
};

void BuildRecordChooserMenu(QMenu& menu, const std::vector<RecordChooserEntry>& records,
                            const RecordChooserCommands& commands);
