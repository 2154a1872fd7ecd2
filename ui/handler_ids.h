#pragma once
// The installer's routines that the window description can bind to events, by number.
#include <cstdint>

enum class HandlerId : std::int32_t {
  none = -1,
  on_main_window_created = 0,
  on_main_window_destroyed,
  on_unzip_progress,
  on_quick_install_clicked,
  on_install_now_clicked,
  on_agreement_clicked,
  on_custom_label_clicked,
  on_custom_box_clicked,
  on_back_clicked,
  on_browse_clicked,
  on_launch_clicked,
  count
};
