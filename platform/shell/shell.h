#pragma once
// The shell-functions library: special folders, the folder dialog, shell links.
#include <optional>
#include "platform/runtime/text.h"

// The current user's special folder n (1 documents, 3 desktop directory, 6 programs menu),
// not created when missing, always ending in "\"; "" when Windows cannot give it.
Text shell_folder(int n);

// The shell's modal browse-for-folder dialog (title above the tree, rooted at the desktop,
// with an edit field; folders only unless include_files). The chosen item's file-system path
// as the shell forms it (a drive root keeps its "\"); "" on cancel or for an item without one.
Text pick_folder(const Text& title, bool include_files);

// A shell link at link_path (".lnk" appended when the part after the last "\" holds no ".")
// to target, shown with SW_SHOW; the optional fields only when given. Replaces an existing
// file. True when saved.
bool make_shell_link(const Text& link_path, const Text& target,
                     const std::optional<Text>& description = std::nullopt,
                     const std::optional<Text>& arguments = std::nullopt,
                     const std::optional<Text>& working_folder = std::nullopt);
