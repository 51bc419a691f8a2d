#pragma once
// The product name: the application title, the main window's caption at rest and the
// title of the failure box.

namespace tarvello::ui {

inline constexpr const char* kApplicationTitle = "Tarvello";

// The help file that help requests name.
inline constexpr const char* kHelpFileName = "TARVELLO.HLP";

} // namespace tarvello::ui
