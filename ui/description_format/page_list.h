#pragma once
// The pages of a 选择夹EX as one byte block: per page its title, the information separator,
// a second text, the separator, a 32-bit -1, the separator, a 32-bit 0, the page terminator.
#include <string>
#include <string_view>
#include <vector>

#include "byte_writer.h"
#include "ui/window_description.h"

bool encode_page_list(const std::vector<PageInfo>& pages, ByteWriter& out, std::string& error);
bool decode_page_list(std::string_view block, std::vector<PageInfo>& pages, std::string& error);
