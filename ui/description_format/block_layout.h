#pragma once
// Fixed words of the block and of its records.
#include <cstddef>
#include <cstdint>

constexpr std::uint32_t kWindowListLength = 8;          // one window: its number and a placeholder
constexpr std::uint32_t kWindowListPlaceholder = 0x0260D8C0;
constexpr std::uint32_t kWindowEntryWords[2] = {0x02794100, 0x19010003};
constexpr std::uint32_t kWindowRecordId = 0x06010000;  // the window's own record in the identifiers
constexpr std::size_t kRecordReserved = 20;             // zero bytes after the type and before the type data
constexpr std::uint32_t kDefaultMousePointer = 0;       // 4 zero bytes: the default pointer
constexpr std::uint32_t kKitHeadMark = 0x0000FF3F;
constexpr std::int32_t kWindowDataVersion = 6;
constexpr std::int32_t kTimerDataVersion = 1;
constexpr std::int32_t kNoHandler = -1;
constexpr std::uint32_t kWindowStateFlags = 1;  // visible

// The window's 32-bit settings in stored order.
enum WindowSetting : std::size_t {
  kBorder,
  kWindowFurther1,  // stored 1
  kBackground,
  kMaximizeBox,
  kMinimizeBox,
  kControlBox,
  kPosition,  // 1 centred on the screen
  kMovable,
  kWindowFurther2,
  kEnterMovesFocus,
  kEscCloses,
  kF1Help,
  kWindowFurther3,
  kTaskbar,
  kDragAnywhere,
  kWindowFurther4,
  kWindowFurther5,
  kWindowFurther6,
  kWindowSettingCount
};

// The window's byte fields after its settings, in stored order.
enum WindowField : std::size_t {
  kClassName,
  kBackgroundPicture,
  kIcon,
  kBackgroundMusic,
  kCaption,
  kHelpFile,
  kWindowFieldCount
};
