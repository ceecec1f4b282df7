#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "categories/area_of_management_list.h"
#include "categories/plan_links.h"
#include "platform/ui.h"

namespace velm {

// An area file (".wzm", ".wzs", ".wzy"): "ZUVAN", the version number, the
// name, the categories in their plan form and, for professional and company
// areas, the company, department and team.
std::vector<std::uint8_t> WriteAreaFile(const CImprovementArea& area);
std::vector<std::uint8_t> WriteAreaFile(const CFulfillmentArea& area);

// Read into a detached area; throw ArchiveError for a foreign or damaged file.
void ReadAreaFile(std::span<const std::uint8_t> bytes, CImprovementArea& area);
void ReadAreaFile(std::span<const std::uint8_t> bytes, CFulfillmentArea& area);

// File > Export > "Area of Management..." (command 3065): writes the current
// area of the kind the shown ZUVI screen shows (702, 703, else company).
void ExportArea(const CAreaOfManagementList& areas, int screen, Ui& ui);

// File > Import > "Area of Management..." (command 3066): reads a file into a
// new area of the shown kind. Only a whole read makes the area; its
// categories and must outcomes take fresh ids of this plan (the links reach
// the document's must-outcome counter). True when it joined.
bool ImportArea(CAreaOfManagementList& areas, PlanLinks links, int screen, Ui& ui);

}  // namespace velm
