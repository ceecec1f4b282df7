/*
 * Runs the banner of the Enterprise screens with its two drop-down buttons. The banner passes each
 * address to both; the screen button turns a menu command into a move to another screen, and the
 * project button writes the chosen project's id to the group's record. The project caption is set
 * in ShowRecord and not by the command itself, so it follows the record.
 */
#include "categories/screens/enterprise_banner.h"

#include "categories/enterprise_choosers.h"
#include "categories/screens/enterprise_pictures.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "projects/screens/select_project_dlg.h"

namespace {

// This runs while the base class is constructed, so the pictures are registered before the buttons
// in the banner's constructor load their faces.
std::vector<CPlannerBanner::ScreenPicture> Pictures() {
  RegisterEnterprisePictures();
  std::vector<CPlannerBanner::ScreenPicture> pictures;
  for (const int screen :
       {screen::kMasterCommit, screen::kKeyResultsTracking, screen::kLeverageMaster, screen::kKeyResultsOverview}) {
    pictures.push_back({screen, enterprise_picture::kBanner});
  }
  return pictures;
}

}  // namespace

CEnterpriseScreenButton::CEnterpriseScreenButton(ScreenContext& context, QWidget* parent)
    : CDropDownButton(parent), context_(context) {
  setObjectName(QStringLiteral("enterpriseScreenChooser"));
}

velm::PopupMenu CEnterpriseScreenButton::BuildMenu() { return velm::BuildEnterpriseScreenMenu(screen()); }

void CEnterpriseScreenButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  // An address of another group leaves the caption as it was.
  if (group != group::kEnterprise) return;
  if (const std::optional<std::string> name = velm::EnterpriseScreenName(screen)) {
    setText(QString::fromStdString(*name));
    update();
  }
}

void CEnterpriseScreenButton::OnCommand(int commandId) {
  if (const std::optional<int> shown = velm::EnterpriseScreenOf(commandId)) {
    context_.GoTo(group::kEnterprise, *shown, velm::GetToday());
  }
}

CEnterpriseProjectButton::CEnterpriseProjectButton(ScreenContext& context, QWidget* parent)
    : CDropDownButton(parent), context_(context) {
  setObjectName(QStringLiteral("enterpriseProjectChooser"));
}

velm::PopupMenu CEnterpriseProjectButton::BuildMenu() {
  const CProjectList& projects = context_.Document().GetProjectList();
  const std::int32_t chosen = context_.RecordOf(group::kEnterprise).id();
  int chosenIndex = -1;
  for (int i = 0; i < projects.GetCount(); ++i) {
    // An id of -1 means no project. A chosen project that is gone from the list leaves chosenIndex
    // at -1, the same as no choice.
    if (chosen != -1 && projects.GetIdAt(i) == chosen) chosenIndex = i;
  }
  return velm::BuildEnterpriseProjectMenu(projects, chosenIndex);
}

// The document's current project stays as it is.
void CEnterpriseProjectButton::OnCommand(int commandId) {
  CProjectList& projects = context_.Document().GetProjectList();
  const std::optional<int> index = velm::ChosenProjectIndex(projects, commandId, SelectProjectDialogs());
  if (!index) return;
  // The record gets the id and not the index, since an index holds only while the list keeps its
  // order.
  context_.RecordOf(group::kEnterprise).Show(projects.GetIdAt(*index), RecordChange::Chosen);
}

void CEnterpriseProjectButton::ShowRecord(CVELMProject* project, RecordChange) {
  setText(QString::fromStdString(project ? velm::EnterpriseProjectCaption(project->name) : velm::kListOfProjects));
  update();
}

CEnterpriseBanner::CEnterpriseBanner(ScreenContext& context, QWidget* parent)
    : CPlannerBanner(group::kEnterprise, Pictures(), parent),
      screens_(new CEnterpriseScreenButton(context, this)),
      projects_(new CEnterpriseProjectButton(context, this)) {
  screens_->Create({}, QRect(11, 24, 292, 25), this, 0);
  screens_->LoadBitmap(enterprise_picture::kScreenChooserFace);
  projects_->Create(QString::fromLatin1(velm::kListOfProjects), QRect(323, 24, 267, 25), this, 0);
  projects_->LoadBitmap(enterprise_picture::kProjectChooserFace);
  projects_->hide();
}

void CEnterpriseBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  // Only the group's own addresses show or hide the chooser: screen 904 shows it, 901 to 903 hide
  // it.
  if (group == group::kEnterprise) projects_->setVisible(screen == screen::kKeyResultsOverview);
  screens_->SetView(group, screen, date);
  projects_->SetView(group, screen, date);
}
