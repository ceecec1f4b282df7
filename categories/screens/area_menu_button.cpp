/*
 * Drops the menu of areas from a banner button and carries out the chosen command. The area list
 * and links belong to the document and are fetched anew for each call, while the chooser keeps the
 * current area. A command runs through the chooser with the dialogs, and a change marks the
 * document modified and redraws the screen.
 */
#include "categories/screens/area_menu_button.h"

#include "categories/screens/area_chooser_dialogs.h"
#include "categories/screens/zuvi_pictures.h"
#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"

CAreaMenuButton::CAreaMenuButton(ScreenContext& context, QWidget* parent)
    : CDropDownButton(parent), context_(context) {
  setObjectName(QStringLiteral("areaChooser"));
  RegisterZuviPictures();
  LoadBitmap(zuvi_picture::kChooserFace);
}

velm::PopupMenu CAreaMenuButton::BuildMenu() { return chooser_.BuildMenu(context_.Document().GetAreaList()); }

// An area another section asked for shows as the kind's remembered one.
void CAreaMenuButton::SetView(int group, int screen, velm::Time date) {
  CDropDownButton::SetView(group, screen, date);
  if (group == group::kZuvi && screen >= kProfessionalArea && screen <= kCompanyArea) {
    // The range test above lets the cast stand: on these screens the screen number is the area
    // kind. The request is stored before chooser_.SetView and ShowCaption run, so both work with
    // the requested area.
    const auto kind = static_cast<AreaKind>(screen);
    if (const std::optional<std::int32_t> asked = context_.Zuvi().TakeArea(kind)) SetCurrentId(*asked, kind);
  }
  chooser_.SetView(context_.Document().GetAreaList(), group, screen);
  ShowCaption();
}

void CAreaMenuButton::OnCommand(int commandId) {
  // Focus moves here first, so that a field being edited gets its focus-out before the area list
  // changes.
  if (commandId == command::kNewArea || commandId == command::kModifyArea || commandId == command::kDeleteArea) {
    setFocus(Qt::OtherFocusReason);
  }
  CVELMDoc& doc = context_.Document();
  AreaChooserDialogsFor dialogs(doc);
  const bool changed =
      chooser_.RunCommand(doc.GetAreaList(), doc.GetAreaLinks(), commandId, dialogs.get(), velm::ScreenUi());
  ShowCaption();
  if (!changed) return;
  doc.SetModifiedFlag();
  context_.RefreshScreen();
}

void CAreaMenuButton::ShowCaption() {
  setText(QString::fromStdString(chooser_.Caption(context_.Document().GetAreaList())));
  update();
}
