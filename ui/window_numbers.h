#pragma once
// Window, control, page and property numbers of the installer window.
#include <cstdint>

constexpr std::uint32_t kMainWindow = 0x52010001;

namespace ctl {
constexpr std::uint32_t 窗口EX1 = 0x16010005;   // 窗口EX: the frame (window skin, title, title-bar buttons)
constexpr std::uint32_t xux = 0x16010015;       // 选择夹EX: the four pages
constexpr std::uint32_t logo = 0x1601004A;      // 图片框EX: the logo above the pages
constexpr std::uint32_t ZIP压缩1 = 0x1601005D;  // ZIP压缩: unpacks the archive, raises the progress event
constexpr std::uint32_t an = 0x1601001D;        // 超级按钮EX "快速安装", start page
constexpr std::uint32_t xy = 0x1601001C;        // 选择框EX "阅读并接受", start page
constexpr std::uint32_t 标签EX1 = 0x1601001B;   // 标签EX "用户许可协议" (a link), start page
constexpr std::uint32_t 标签EX2 = 0x16010021;   // 标签EX "自定义安装", start page
constexpr std::uint32_t diy = 0x16010022;       // 选择框EX: the arrow beside "自定义安装", start page
constexpr std::uint32_t 标签EX3 = 0x16010024;   // 标签EX "安装位置：", custom page
constexpr std::uint32_t 编辑框1 = 0x16010027;   // 编辑框EX: the install folder, custom page
constexpr std::uint32_t lul = 0x16010028;       // 按钮EX "浏览", custom page
constexpr std::uint32_t 创建图标 = 0x16010029;  // 选择框EX "创建桌面图标", custom page
constexpr std::uint32_t 开始菜单 = 0x1601002A;  // 选择框EX "创建程序菜单组", custom page
constexpr std::uint32_t 开机启动 = 0x16012270;  // 选择框EX "开机启动", custom page
constexpr std::uint32_t fx = 0x1601002C;        // 超级按钮EX "返回", custom page
constexpr std::uint32_t anz = 0x1601002B;       // 超级按钮EX "立即安装", custom page
constexpr std::uint32_t 标签EX4 = 0x16010039;   // 标签EX "正在安装：", progress page
constexpr std::uint32_t 进度条EX1 = 0x16010038; // 进度条EX: the install's progress, progress page
constexpr std::uint32_t 超级按钮EX1 = 0x1601003A;  // 超级按钮EX "立即体验", finished page
constexpr std::uint32_t 时钟1 = 0x1601003E;     // 时钟: never started
}  // namespace ctl

// The pages of xux, 1-based.
constexpr std::int32_t kStartPage = 1;
constexpr std::int32_t kCustomPage = 2;
constexpr std::int32_t kProgressPage = 3;
constexpr std::int32_t kFinishedPage = 4;

// Property numbers by control type. The handlers read and write the properties marked "run
// time" (index -1 addresses the whole property); the others are stored with the control.

namespace frame {  // 窗口EX
constexpr int skin = 11;           // the window skin
constexpr int title_buttons = 14;  // minimize and close images
constexpr int title_font = 24;
constexpr int icon = 32;
constexpr int title = 33;          // the text on the title line
}  // namespace frame

namespace label {  // 标签EX
constexpr int caption = 8;  // run time
constexpr int font = 12;
constexpr int colour = 13;
constexpr int link = 17;  // 1: a link, coloured under the pointer and while pressed
constexpr int hot_colour = 18;
constexpr int pressed_colour = 19;
}  // namespace label

namespace picture {  // 图片框EX
constexpr int file = 12;  // the picture drawn over the skin
constexpr int skin = 13;
}  // namespace picture

namespace button {  // 超级按钮EX
constexpr int caption = 8;  // run time
constexpr int skin = 16;
constexpr int font = 17;
constexpr int colour = 18;
constexpr int disabled = 22;  // run time: 1 disabled, 0 enabled
}  // namespace button

namespace plain_button {  // 按钮EX
constexpr int caption = 8;  // run time
constexpr int skin = 9;
constexpr int font = 10;
constexpr int colour = 11;
}  // namespace plain_button

namespace check {  // 选择框EX
constexpr int caption = 8;  // run time
constexpr int ticked = 10;  // run time: 1 ticked, 0 not
constexpr int skin = 11;
constexpr int colour = 13;
}  // namespace check

namespace progress {  // 进度条EX
constexpr int position = 8;  // run time
constexpr int maximum = 10;  // run time
}  // namespace progress

namespace edit {  // 编辑框EX
constexpr int content = 8;  // run time: the text in the box
// Read only, the kit's own beyond the stored ones: 1 when the box holds characters that code
// page 936 cannot keep, so that its content names something other than what was typed.
constexpr int characters_lost = 29;
constexpr int skin = 15;
constexpr int font = 19;
constexpr int colour = 20;
}  // namespace edit

namespace pages {  // 选择夹EX
constexpr int current = 8;  // run time: the page shown, 1-based
constexpr int header_width = 11;
constexpr int header_strip = 12;  // height of the header strip along the bottom edge
constexpr int skin = 16;
constexpr int header_font = 17;
constexpr int titles = 21;  // the page titles
}  // namespace pages

// Event numbers.
namespace evt {
constexpr int created = 0;    // the window
constexpr int destroyed = 2;  // the window
constexpr int click = 0;      // 超级按钮EX, 按钮EX, 选择框EX
constexpr int left_down = 4;  // 标签EX: left button down, two integer arguments
constexpr int progress = 1;   // ZIP压缩: one integer argument
}  // namespace evt
