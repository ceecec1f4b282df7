#pragma once

namespace velm::palm {

// Every Palm category submenu: "Unfiled" is 3625, the file's categories follow
// in file order; the panes handle commands up to 3675.
inline constexpr int kUnfiledCommand = 3625;
inline constexpr int kLastCategoryCommand = 3675;

}  // namespace velm::palm
