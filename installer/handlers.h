#pragma once
// The installer's event handlers. Each runs on the window's thread inside the event dispatch.
#include "platform/runtime/controls.h"

void on_main_window_created();
void on_main_window_destroyed();
void on_unzip_progress(std::int32_t percent);
void on_quick_install_clicked();
void on_install_now_clicked();
void on_agreement_clicked();
void on_custom_label_clicked(std::int32_t position, std::int32_t keys);
void on_custom_box_clicked();
void on_back_clicked();
void on_browse_clicked();
void on_launch_clicked();
