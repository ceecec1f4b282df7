#pragma once

#include "categories/area_chooser.h"
#include "categories/company_area_form.h"
#include "framework/screen_services.h"

class CVELMDoc;

// The Qt forms of the area chooser's dialogs on the open plan: the name
// dialog for professional and personal areas, the company dialog for
// company areas.
class QtAreaChooserDialogs : public velm::AreaChooserDialogs {
 public:
  explicit QtAreaChooserDialogs(CVELMDoc& doc) : doc_(doc) {}

  std::optional<NewAreaDetails> AskNewArea(AreaKind kind, std::int32_t defaultNumber) override;
  std::optional<NewAreaDetails> AskModifyArea(AreaKind kind, std::int32_t areaId, const std::string& name) override;
  std::optional<AreaKind> AskAreaKind(const std::string& name) override;

 private:
  std::optional<NewAreaDetails> AskName(const std::string& initialName, bool modify);
  std::optional<NewAreaDetails> AskCompany(velm::CompanyAreaForm form);

  CVELMDoc& doc_;
};

// What the area chooser opens: the Qt dialogs, or what a test installed.
using AreaChooserDialogsFor = velm::BoundScreenService<velm::AreaChooserDialogs, QtAreaChooserDialogs>;
