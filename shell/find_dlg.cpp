#include "shell/find_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/sound_effects.h"
#include "shell/main_frame.h"
#include "shell/velm_view.h"

namespace {

struct SectionBox {
  const char* text;
  QRect at;
};

// Daily to communication, as their ids run. The columns and the group are
// a little wider than the template's: this style's check marks take more room.
const SectionBox kSectionBoxes[] = {
    {"&Daily planner", DialogUnits(13, 33, 81, 10)},     {"&Weekly planner", DialogUnits(13, 48, 81, 10)},
    {"&Monthly calendar", DialogUnits(13, 63, 81, 10)},  {"&Project planner", DialogUnits(95, 33, 93, 10)},
    {"&Journal", DialogUnits(95, 48, 93, 10)},           {"Comm&unication plan", DialogUnits(95, 63, 93, 10)},
};

QPushButton* Button(QWidget* parent, const QString& text, int id, const QRect& at) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QStringLiteral("button%1").arg(id));
  button->setGeometry(at);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CFindDlg::CFindDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      search_(new QLineEdit(this)),
      list_(new QTreeWidget(this)),
      find_(Button(this, "&Find", 3002, DialogUnits(193, 5, 50, 14))),
      close_(Button(this, "&Close", 8, DialogUnits(193, 22, 50, 14))),
      status_(new QLabel(QStringLiteral("Searching..."), this)) {
  setObjectName("findDialog");
  setWindowTitle("Find");
  setModal(false);
  setFixedSize(DialogUnits(0, 0, 248, 193).size());
  // The size of the template's MS Sans Serif 8, which its dialog units are made for.
  QFont templateFont = font();
  templateFont.setPixelSize(11);
  setFont(templateFont);
  auto* label = new QLabel("Fi&nd what:", this);
  label->setGeometry(DialogUnits(7, 8, 39, 8));
  label->setBuddy(search_);
  search_->setObjectName("edit1001");
  search_->setGeometry(DialogUnits(48, 6, 137, 12));
  auto* group = new QGroupBox("Find in:", this);
  group->setGeometry(DialogUnits(7, 23, 183, 55));
  group->lower();
  int id = kFirstSectionBox;
  for (const SectionBox& section : kSectionBoxes) {
    auto* box = new QCheckBox(section.text, this);
    box->setObjectName(QStringLiteral("check%1").arg(id++));
    box->setGeometry(section.at);
    boxes_.push_back(box);
  }
  list_->setObjectName("list1097");
  list_->setGeometry(DialogUnits(7, 85, 234, 101));
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every hit is one line: the list need not measure tens of thousands of
  // rows to place a click or a scroll.
  list_->setUniformRowHeights(true);
  list_->setSortingEnabled(false);
  list_->header()->setSectionsClickable(false);
  find_->setDefault(true);
  status_->setObjectName("static1098");
  // Room for a second line where a long count does not fit on one.
  status_->setGeometry(DialogUnits(191, 41, 56, 18));
  status_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  status_->setWordWrap(true);
  connect(find_, &QPushButton::clicked, this, &CFindDlg::OnFind);
  connect(close_, &QPushButton::clicked, this, &CFindDlg::reject);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &CFindDlg::OnDoubleClick);
  InitDialog();
}

void CFindDlg::InitDialog() {
  for (QCheckBox* box : boxes_) box->setChecked(true);
  list_->setHeaderLabels({"Section", "Step", "Date / Project / Person"});
  for (const auto& [column, width] : {std::pair{0, 100}, {1, 75}, {2, 150}}) list_->setColumnWidth(column, width);
  status_->clear();
}

void CFindDlg::ClearHits() {
  status_->clear();
  list_->clear();
  hits_.clear();
}

velm::FindSections CFindDlg::TickedSections() const {
  const auto ticked = [this](int id) { return sectionBox(id)->isChecked(); };
  return {ticked(1012), ticked(1013), ticked(1014), ticked(1015), ticked(1016), ticked(1017)};
}

void CFindDlg::OnFind() {
  ClearHits();
  const std::string query = velm::PrepareFindQuery(search_->text().toStdString());
  if (query.empty()) {
    velm::ScreenSounds().Play(velm::SoundEffects::kInformationBeep);
    return;
  }
  status_->setText("Searching...");
  status_->repaint();
  if (const CVELMDoc* doc = CVELMDoc::GetDoc()) {
    hits_ = velm::FindInPlan(doc->plan(), query, TickedSections(), velm::GetToday());
  }
  // In one insertion: a common word finds tens of thousands of texts in a
  // plan of some years, and a row at a time costs the list a notice each.
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(hits_.size()));
  for (const CFindResult& hit : hits_) {
    rows.append(new QTreeWidgetItem(QStringList{QString::fromStdString(hit.sectionText),
                                                QString::fromStdString(hit.stepText),
                                                QString::fromStdString(hit.whereText)}));
  }
  list_->addTopLevelItems(rows);
  status_->setText(QStringLiteral("%1 items found").arg(hits_.size()));
}

void CFindDlg::OnDoubleClick() {
  for (QTreeWidgetItem* item : list_->selectedItems()) {
    const int row = list_->indexOfTopLevelItem(item);
    if (row >= 0 && row < static_cast<int>(hits_.size())) GoToHit(hits_[static_cast<std::size_t>(row)]);
  }
}

void CFindDlg::GoToHit(const CFindResult& hit) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  if (CVELMView* view = GetVELMView(); doc && view) {
    velm::MakeFindResultCurrent(doc->plan(), hit, view);
  }
  if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(hit.section, hit.step, hit.date);
}

void CFindDlg::reject() {
  ClearHits();
  QDialog::reject();
}

QtFindDialog::~QtFindDialog() { delete dialog_.data(); }

void QtFindDialog::Show() {
  if (!dialog_) dialog_ = new CFindDlg(GetMainFrame());
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}
