#pragma once
// The installer's event handlers, and the table that hands them to the window by HandlerId.
// Each handler runs on the window's thread inside the event dispatch.
#include "platform/runtime/window_registry.h"
#include "ui/handler_ids.h"

// start_up.cpp
void on_main_window_created();
// navigation.cpp
void on_agreement_clicked();
void on_custom_label_clicked(std::int32_t position, std::int32_t keys);
void on_custom_box_clicked();
void on_back_clicked();
void on_browse_clicked();
// install_sequence.cpp
void on_quick_install_clicked();
void on_install_now_clicked();
// install_completion.cpp
void on_unzip_progress(std::int32_t percent);
// launch_and_clean_up.cpp
void on_launch_clicked();
void on_main_window_destroyed();

using Handler = EventResult (*)(const EventArgs& args);

// The handler for id; nullptr for none or an unknown id.
Handler installer_handler(HandlerId id);
