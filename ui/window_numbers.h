#pragma once
// Window, control and property numbers of the installer window.
#include <cstdint>

constexpr std::uint32_t kMainWindow = 0x52010001;

namespace ctl {
constexpr std::uint32_t 窗口EX1 = 0x16010005;
constexpr std::uint32_t xux = 0x16010015;
constexpr std::uint32_t logo = 0x1601004A;
constexpr std::uint32_t ZIP压缩1 = 0x1601005D;
constexpr std::uint32_t an = 0x1601001D;
constexpr std::uint32_t xy = 0x1601001C;
constexpr std::uint32_t 标签EX1 = 0x1601001B;
constexpr std::uint32_t 标签EX2 = 0x16010021;
constexpr std::uint32_t diy = 0x16010022;
constexpr std::uint32_t 标签EX3 = 0x16010024;
constexpr std::uint32_t 编辑框1 = 0x16010027;
constexpr std::uint32_t lul = 0x16010028;
constexpr std::uint32_t 创建图标 = 0x16010029;
constexpr std::uint32_t 开始菜单 = 0x1601002A;
constexpr std::uint32_t 开机启动 = 0x16012270;
constexpr std::uint32_t fx = 0x1601002C;
constexpr std::uint32_t anz = 0x1601002B;
constexpr std::uint32_t 标签EX4 = 0x16010039;
constexpr std::uint32_t 进度条EX1 = 0x16010038;
constexpr std::uint32_t 超级按钮EX1 = 0x1601003A;
constexpr std::uint32_t 时钟1 = 0x1601003E;
}  // namespace ctl

// Property numbers by control type (index -1 addresses the whole property).
namespace prop {
constexpr int content = 8;    // 编辑框EX: the text in the box
constexpr int page = 8;       // 选择夹EX: current page, 1-based
constexpr int position = 8;   // 进度条EX
constexpr int maximum = 10;   // 进度条EX
constexpr int ticked = 10;    // 选择框EX: 1 ticked, 0 not
constexpr int disabled = 22;  // 超级按钮EX: 1 disabled, 0 enabled
}  // namespace prop

// Event numbers.
namespace evt {
constexpr int created = 0;    // the window
constexpr int destroyed = 2;  // the window
constexpr int click = 0;      // 超级按钮EX, 按钮EX, 选择框EX
constexpr int left_down = 4;  // 标签EX: left button down, two integer arguments
constexpr int progress = 1;   // ZIP压缩: one integer argument
}  // namespace evt
